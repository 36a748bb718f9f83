/*
 * One step of an otherwise default engine must bring its frame counter to 1.
 */
#include <gtest/gtest.h>
#include "platform/engine/engine.h"
TEST(Smoke, Builds) { sh::Engine e({.echoLog=false}); e.step(1.0/60); EXPECT_EQ(e.clock().frame, 1u); }

#include "platform/sdl/desktop_services.h"

#include <gtest/gtest.h>

TEST(DesktopLinks, OnlyWebLinksGoToTheBrowser) {
    for (const char* yes : {"https://sparkle-house.example/store", "http://example.org/a?b=c"})
        EXPECT_TRUE(sh::isWebLink(yes)) << yes;
    for (const char* no :
         {"", "file:///etc/passwd", "https://", "https:///x", "javascript:alert(1)",
          "https://a.example/ -x", "ftp://a.example/", "--version"})
        EXPECT_FALSE(sh::isWebLink(no)) << no;
}

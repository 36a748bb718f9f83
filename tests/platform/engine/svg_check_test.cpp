/*
 * Checks that svgEndProblem returns an empty text for a complete SVG file and otherwise a message
 * saying where it breaks off or goes wrong.
 */
#include "platform/engine/svg_check.h"

#include <gtest/gtest.h>

namespace {

// The second sample holds what could mislead a simple count of tags: a > inside an attribute
// value, a closing tag inside CDATA, an entity declared within the doctype, and a byte order mark
// in front.
TEST(SvgCheck, AWholeFileHasNoProblem) {
    for (const char* whole : {
             R"(<svg width="1" height="1"/>)",
             "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- made by hand -->\n"
             "<!DOCTYPE svg [<!ENTITY a \"b\">]>\n<svg><g id='a>b'><rect/></g>\n"
             "<style><![CDATA[ rect { fill: red } </g> ]]></style></svg>\n<!-- end -->\n",
             R"(<svg:svg xmlns:svg="http://www.w3.org/2000/svg"><svg:rect/></svg:svg>)",
         })
        EXPECT_EQ(sh::svgEndProblem(whole), "") << whole;
}

TEST(SvgCheck, AFileCutShortOrBadlyNestedSaysWhere) {
    const struct {
        const char* svg;
        const char* problem;
    } cases[] = {
        {R"(<svg><g><rect width="3)", "ends inside <rect> (cut short?)"},
        {"<svg><g><rect/>", "ends before </g> closes (cut short?)"},
        {"<svg><g></svg>", "</svg> closes <g>"},
        {"<svg></svg><rect/>", "has <rect> after its </svg>"},
        {"<svg><!-- half", "ends inside a comment (cut short?)"},
        {"<svg></svg", "ends inside a closing tag (cut short?)"},
        {"<html/>", "begins with <html>, not <svg>"},
        {"This is not an svg file", "has text outside its <svg> element"},
        {"", "holds no <svg> element"},
    };
    // Whole messages are compared: files that stop too early get the "cut short" hint, wrongly
    // nested ones do not.
    for (const auto& c : cases) EXPECT_EQ(sh::svgEndProblem(c.svg), c.problem) << c.svg;
}

}  // namespace

/*
 * Scans the text once from front to back, keeping a stack of the elements still open, and returns
 * at the first problem found. Each turn of the main loop takes one piece, such as a run of text, a
 * comment or a tag, and leaves `i` just past it. The stacked names are views into the caller's
 * text, compared by content when a closing tag comes.
 */
#include "platform/engine/svg_check.h"

#include <vector>

#include "platform/engine/short_text.h"

namespace sh {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string tag(std::string_view name, bool closing = false) {
    return std::string(closing ? "</" : "<") + shortText(name) + ">";
}

}  // namespace

std::string svgEndProblem(std::string_view svg) {
    // A UTF-8 byte order mark would otherwise count as text outside the root.
    if (svg.starts_with("\xEF\xBB\xBF")) svg.remove_prefix(3);
    std::vector<std::string_view> open;
    bool sawRoot = false, rootClosed = false;
    size_t i = 0;
    // Skips from i past `end`; false when the text ends first.
    const auto skipPast = [&](std::string_view end) {
        const size_t at = svg.find(end, i);
        if (at == std::string_view::npos) return false;
        i = at + end.size();
        return true;
    };
    while (i < svg.size()) {
        if (svg[i] != '<') {
            if (!open.empty()) {
                // With no further '<' the loop ends while `open` still holds names, so the check
                // after it reports the cut.
                i = svg.find('<', i);
                if (i == std::string_view::npos) break;
            } else if (isSpace(svg[i])) {
                ++i;
            } else {
                return "has text outside its <svg> element";
            }
            continue;
        }
        // Comments and CDATA must be tested before the plain "<!", which matches them too.
        const std::string_view rest = svg.substr(i);
        if (rest.starts_with("<!--")) {
            if (!skipPast("-->")) return "ends inside a comment (cut short?)";
        } else if (rest.starts_with("<![CDATA[")) {
            if (!skipPast("]]>")) return "ends inside a CDATA section (cut short?)";
        } else if (rest.starts_with("<?")) {
            if (!skipPast("?>")) return "ends inside its <?...?> line (cut short?)";
        } else if (rest.starts_with("<!")) {  // a document type, perhaps with [entities]
            // A '>' inside the brackets does not end it: in `<!DOCTYPE svg [<!ENTITY a "b">]>` the
            // first is met at depth 1, the last at 0.
            int brackets = 0;
            for (++i; i < svg.size() && !(svg[i] == '>' && brackets == 0); ++i)
                brackets += svg[i] == '[' ? 1 : svg[i] == ']' ? -1 : 0;
            if (i >= svg.size()) return "ends inside its document type (cut short?)";
            ++i;
        } else if (rest.starts_with("</")) {
            const size_t end = svg.find('>', i);
            if (end == std::string_view::npos) return "ends inside a closing tag (cut short?)";
            std::string_view name = svg.substr(i + 2, end - i - 2);
            while (!name.empty() && isSpace(name.back())) name.remove_suffix(1);
            if (open.empty()) return tag(name, true) + " closes nothing";
            if (name != open.back()) return tag(name, true) + " closes " + tag(open.back());
            open.pop_back();
            rootClosed = open.empty();
            i = end + 1;
        } else {
            size_t j = i + 1;
            while (j < svg.size() && !isSpace(svg[j]) && svg[j] != '>' && svg[j] != '/') ++j;
            const std::string_view name = svg.substr(i + 1, j - i - 1);
            // Attribute values may hold '>' and '/': only quotes are skipped whole.
            for (; j < svg.size() && svg[j] != '>'; ++j)
                if (svg[j] == '"' || svg[j] == '\'') {
                    // Lands on the closing quote, which the loop then steps over. Without one, `j`
                    // is npos: the break keeps ++j from wrapping it to 0, and the size check below
                    // reports the cut.
                    j = svg.find(svg[j], j + 1);
                    if (j == std::string_view::npos) break;
                }
            if (j >= svg.size()) return "ends inside " + tag(name) + " (cut short?)";
            if (rootClosed) return "has " + tag(name) + " after its </svg>";
            if (!sawRoot && name != "svg" && !name.ends_with(":svg"))
                return "begins with " + tag(name) + ", not <svg>";
            sawRoot = true;
            // A self-closed element is never pushed; if nothing is open, it was the root itself,
            // as in "<svg/>".
            if (svg[j - 1] != '/')
                open.push_back(name);
            else
                rootClosed = open.empty();
            i = j + 1;
        }
    }
    if (!sawRoot) return "holds no <svg> element";
    if (!open.empty()) return "ends before " + tag(open.back(), true) + " closes (cut short?)";
    return "";
}

}  // namespace sh

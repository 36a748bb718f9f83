/*
 * Turns sprite names and lines of text into GL textures and keeps them in two maps, keyed by what
 * was asked for and at which size. On a miss, a new texture is made and bound, the page draws into
 * a canvas, and the canvas is uploaded into that texture. Decoding runs in the page once
 * startDecoding has handed it the names, so callers ask ready() or decoding() before picture(): a
 * failed upload stores the placeholder under its key for good. The GL context must be current for
 * all of this, the destructor included.
 */
#include "platform/web/browser_pictures.h"

#include <GLES2/gl2.h>
#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/engine/assets.h"
#include "platform/engine/log.h"
#include "platform/engine/particle_shapes.h"
#include "platform/engine/raster_size.h"

// The page (web/page.js) keeps the decoded images; these draw one into a canvas and upload it.
EM_JS(void, web_add_inline_picture, (const char* name, const char* svg),
      { Module.sparkle.addInlinePicture(UTF8ToString(name), UTF8ToString(svg)); });
EM_JS(void, web_decode_first, (const char* file),
      { Module.sparkle.decodeFirst(UTF8ToString(file)); });
EM_JS(void, web_start_decoding, (const char* sprites, const char* scenes, int allAtOnce), {
    Module.sparkle.decodePictures(UTF8ToString(sprites), UTF8ToString(scenes), allAtOnce != 0);
});
EM_JS(int, web_pictures_ready, (), { return Module.sparkle.picturesReady ? 1 : 0; });
// 2 decoded, 1 still decoding (it goes next), 0 none to be had.
EM_JS(int, web_picture_state, (const char* file),
      { return Module.sparkle.pictureState(UTF8ToString(file)); });
// GL.textures maps the integer name used in C++ to the WebGL object. Premultiplying on upload
// matches the blending in GlDrawer; the setting stays on afterwards, which leaves the fully opaque
// pixels of pixelTexture unchanged.
EM_JS(int, web_upload_picture, (const char* name, int w, int h, unsigned texture), {
    const canvas = Module.sparkle.drawPicture(UTF8ToString(name), w, h);
    if (!canvas) return 0;
    GLctx.bindTexture(GLctx.TEXTURE_2D, GL.textures[texture]);
    GLctx.pixelStorei(0x9241 /* UNPACK_PREMULTIPLY_ALPHA_WEBGL */, true);
    GLctx.texImage2D(GLctx.TEXTURE_2D, 0, GLctx.RGBA, GLctx.RGBA, GLctx.UNSIGNED_BYTE, canvas);
    return 1;
});
// Returns the text's width and height packed as w * 65536 + h, 0 when there is no text.
EM_JS(int, web_upload_text, (const char* text, int pixelHeight, unsigned texture), {
    const canvas = Module.sparkle.drawText(UTF8ToString(text), pixelHeight);
    if (!canvas) return 0;
    GLctx.bindTexture(GLctx.TEXTURE_2D, GL.textures[texture]);
    GLctx.pixelStorei(0x9241, true);
    GLctx.texImage2D(GLctx.TEXTURE_2D, 0, GLctx.RGBA, GLctx.RGBA, GLctx.UNSIGNED_BYTE, canvas);
    return canvas.width * 65536 + canvas.height;
});

namespace sh {

namespace {

constexpr size_t kMaxTexts = 256;

// Leaves the new texture bound, and both upload paths count on that or bind it again. Clamping and
// filters without mipmaps are required: WebGL 1 samples a texture whose sides are not powers of
// two as black otherwise, and text comes in any width.
unsigned newTexture() {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

// Pixels in memory (premultiplied RGBA rows) as a texture.
WebTexture pixelTexture(const std::vector<uint32_t>& rgba, int w, int h) {
    const WebTexture t{newTexture(), w, h};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return t;
}

}  // namespace

BrowserPictures::BrowserPictures(Log& log, const Assets& assets) : log_(log), assets_(assets) {}

BrowserPictures::~BrowserPictures() {
    // Failed sprites all store the one placeholder in pictures_, so the same id can turn up many
    // times here; sorting and unique leave each name once.
    std::vector<GLuint> names;
    for (const auto* kept : {&pictures_, &texts_})
        for (const auto& [_, t] : *kept) names.push_back(t.id);
    // An id of 0 means that this texture was never asked for.
    for (const WebTexture& t : {placeholder_, white_})
        if (t.id) names.push_back(t.id);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    glDeleteTextures(GLsizei(names.size()), names.data());
}

void BrowserPictures::startDecoding(bool allAtOnce, const std::vector<std::string>& first) {
    // The shapes have no file: their SVG text is registered under "shape:NAME", the name that
    // file() passes through unchanged. The list ends with a null pointer.
    for (const char* const* s = kParticleShapes; *s; ++s)
        web_add_inline_picture((std::string("shape:") + *s).c_str(), particleShapeSvg(*s));
    // These go to the page before the general decoding starts, which is what puts them ahead of
    // the scenes' pictures. Names without a valid file are passed over.
    for (const std::string& name : first)
        if (const std::string f = file(name); !f.empty()) web_decode_first(f.c_str());
    web_start_decoding(assets_.spritesDir().c_str(), (assets_.root() + "/scenes").c_str(),
                       allAtOnce ? 1 : 0);
}

bool BrowserPictures::ready() {
    // Latches: once the page has reported everything decoded it is not asked again, and decoding()
    // answers without a call into JavaScript.
    allDecoded_ = allDecoded_ || web_pictures_ready() != 0;
    return allDecoded_;
}

std::string BrowserPictures::file(const std::string& name) const {
    return name.starts_with("shape:") ? name : assets_.spriteFile(name);
}

bool BrowserPictures::decoding(const std::string& name) {
    if (allDecoded_) return false;
    const std::string f = file(name);
    // An invalid name or a picture that cannot be had counts as not decoding. The drawer therefore
    // does not wait for it, and picture() gets to report it.
    return !f.empty() && web_picture_state(f.c_str()) == 1;
}

WebTexture BrowserPictures::white() {
    if (!white_.id) white_ = pixelTexture({0xffffffffu}, 1, 1);
    return white_;
}

WebTexture BrowserPictures::placeholder() {
    if (placeholder_.id) return placeholder_;
    std::vector<uint32_t> px(16 * 16, 0xffff00ffu);  // magenta, little-endian RGBA
    // White diagonals over the magenta: row 3, for example, sets pixels 3 * 16 + 3 = 51 and 3 * 16
    // + 12 = 60.
    for (int i = 0; i < 16; ++i) px[size_t(i * 16 + i)] = px[size_t(i * 16 + 15 - i)] = 0xffffffffu;
    placeholder_ = pixelTexture(px, 16, 16);
    return placeholder_;
}

WebTexture BrowserPictures::picture(const std::string& name, float w, float h) {
    // The key holds the rounded size, so requests that round alike share one texture. The returned
    // w and h are that rounded size, not the one asked for.
    const int bw = rasterSize(w), bh = rasterSize(h);
    const std::string key = name + '@' + std::to_string(bw) + 'x' + std::to_string(bh);
    if (const auto it = pictures_.find(key); it != pictures_.end()) return it->second;
    const std::string file = this->file(name);
    WebTexture t{newTexture(), bw, bh};
    if (file.empty() || !web_upload_picture(file.c_str(), bw, bh, t.id)) {
        // The unused texture is dropped and the placeholder takes its place under this key, so the
        // upload is not tried again each frame. The report is keyed by name alone: a sprite
        // missing at three sizes is logged once.
        glDeleteTextures(1, &t.id);
        if (reported_.insert(name).second)
            log_.error(
                "sprite '" + name + "': " +
                (file.empty() ? std::string("not a valid sprite name") : "missing file " + file) +
                "; drawn as a placeholder");
        t = placeholder();
    }
    pictures_.emplace(key, t);
    return t;
}

WebTexture BrowserPictures::text(const std::string& text, int pixelHeight) {
    // Clamped before the key is built, so heights 2 and 4 share an entry.
    pixelHeight = std::clamp(pixelHeight, 4, 512);
    // The height comes first because its digits cannot contain a line break, so no text can make
    // two different requests look alike.
    const std::string key = std::to_string(pixelHeight) + '\n' + text;
    if (const auto it = texts_.find(key); it != texts_.end()) return it->second;
    if (texts_.size() >= kMaxTexts) {  // counters change; old lines are not coming back
        for (auto& [_, t] : texts_) glDeleteTextures(1, &t.id);
        texts_.clear();
    }
    WebTexture t{newTexture()};
    const int packed = web_upload_text(text.c_str(), pixelHeight, t.id);
    // Nothing is stored for a text that could not be drawn, so the next call tries again.
    if (!packed) {
        glDeleteTextures(1, &t.id);
        return {};
    }
    // Undoes the packing: 120 by 24 arrives as 7864344, which gives 120 and remainder 24.
    t.w = packed / 65536;
    t.h = packed % 65536;
    texts_.emplace(key, t);
    return t;
}

}  // namespace sh

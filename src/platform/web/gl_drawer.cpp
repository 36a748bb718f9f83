#include "platform/web/gl_drawer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"

namespace sh {

namespace {

// Positions in output pixels, y down; textures hold premultiplied colour, tinted by a
// premultiplied vertex colour.
const char* kVertexShader = R"(
attribute vec2 position;
attribute vec2 uv;
attribute vec4 tint;
uniform vec2 viewport;
varying vec2 vUv;
varying vec4 vTint;
void main() {
    vUv = uv;
    vTint = vec4(tint.rgb * tint.a, tint.a);
    gl_Position = vec4(position.x / viewport.x * 2.0 - 1.0, 1.0 - position.y / viewport.y * 2.0, 0.0, 1.0);
})";
const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D picture;
varying vec2 vUv;
varying vec4 vTint;
void main() { gl_FragColor = texture2D(picture, vUv) * vTint; })";

GLuint compile(GLenum kind, const char* source) {
    const GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    return s;
}

}  // namespace

GlDrawer::GlDrawer(Engine& engine, BrowserPictures& pictures)
    : engine_(engine), pictures_(pictures) {
    program_ = glCreateProgram();
    const GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader),
                 fs = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glBindAttribLocation(program_, 0, "position");
    glBindAttribLocation(program_, 1, "uv");
    glBindAttribLocation(program_, 2, "tint");
    glLinkProgram(program_);
    GLint linked = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) {
        char why[512] = {};
        glGetProgramInfoLog(program_, sizeof why, nullptr, why);
        engine_.log().error(std::string("the drawing shader does not link: ") + why);
    }
    glDeleteShader(vs);
    glDeleteShader(fs);
    viewportUniform_ = glGetUniformLocation(program_, "viewport");
    glGenBuffers(1, &buffer_);
}

GlDrawer::~GlDrawer() {
    glDeleteBuffers(1, &buffer_);
    glDeleteProgram(program_);
}

bool GlDrawer::draw(int outputW, int outputH) {
    buildDrawList(engine_, items_);
    // A picture still decoding is not a missing one: the frame waits for all of its pictures
    // (every one asked for goes to the front of the page's queue), the canvas keeps the last.
    if (!pictures_.ready()) {
        bool waiting = false;
        for (const DrawItem& d : items_)
            if (d.kind != DrawItem::Kind::Text && pictures_.decoding(d.picture)) waiting = true;
        if (waiting) return false;
    }
    outputW_ = std::max(outputW, 1);
    outputH_ = std::max(outputH, 1);
    box_ = Letterbox::fit(outputW_, outputH_, engine_.screenWidth(), engine_.screenHeight());
    const Camera* cam = Camera::main(engine_);
    const Color bg = cam ? cam->backgroundColor : Camera{}.backgroundColor;
    const float orthoSize = cam ? cam->orthographicSize : Camera{}.orthographicSize;
    const Vec3 camPos = cam ? cam->object().position() : Vec3{};

    glViewport(0, 0, outputW_, outputH_);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The game view only: GL counts scissor rows from the bottom.
    const int bx = int(std::lround(box_.x)), by = int(std::lround(box_.y));
    const int bw = int(std::lround(box_.width)), bh = int(std::lround(box_.height));
    glEnable(GL_SCISSOR_TEST);
    glScissor(bx, outputH_ - by - bh, bw, bh);
    glClearColor(bg.r, bg.g, bg.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    glUseProgram(program_);
    glUniform2f(viewportUniform_, float(outputW_), float(outputH_));
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    for (GLuint i = 0; i < 3; ++i) glEnableVertexAttribArray(i);

    const float ppu = box_.height / (2.0f * orthoSize);
    for (const DrawItem& d : items_) drawItem(d, ppu, {camPos.x, camPos.y});
    drawOverlays();
    flush();
    glDisable(GL_SCISSOR_TEST);
    return true;
}

void GlDrawer::quad(unsigned texture, const Corner (&c)[4], const Color& tint) {
    if (texture != batchTexture_) {
        flush();
        batchTexture_ = texture;
    }
    for (const int i : {0, 1, 2, 0, 2, 3})
        batch_.push_back({c[i].x, c[i].y, c[i].u, c[i].v, tint.r, tint.g, tint.b, tint.a});
}

void GlDrawer::rect(unsigned texture, float x, float y, float w, float h, float u0, float v0,
                    float u1, float v1, const Color& tint) {
    quad(texture, {{x, y, u0, v0}, {x + w, y, u1, v0}, {x + w, y + h, u1, v1}, {x, y + h, u0, v1}},
         tint);
}

void GlDrawer::flush() {
    if (batch_.empty()) return;
    glBindTexture(GL_TEXTURE_2D, batchTexture_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(batch_.size() * sizeof(Vertex)), batch_.data(),
                 GL_STREAM_DRAW);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, r)));
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(batch_.size()));
    batch_.clear();
}

void GlDrawer::drawOverlays() {
    const ScreenOverlays* sources = engine_.findService<ScreenOverlays>();
    if (!sources) return;
    sources->collect(overlays_);
    const float viewH = float(engine_.screenHeight());
    for (const OverlayBox& o : overlays_) {
        const float x = box_.x + o.x * box_.scale, y = box_.y + (viewH - o.y - o.h) * box_.scale;
        const float w = o.w * box_.scale, h = o.h * box_.scale;
        rect(pictures_.white().id, x, y, w, h, 0, 0, 1, 1, o.fill);
        if (!o.picture.empty())
            rect(pictures_.picture(o.picture, w, h).id, x, y, w, h, 0, 0, 1, 1, {1, 1, 1, 1});
        if (o.label.empty()) continue;
        const WebTexture t = pictures_.text(o.label, int(std::lround(o.labelHeight * box_.scale)));
        if (t.id)
            rect(t.id, x + (w - float(t.w)) * 0.5f, y + (h - float(t.h)) * 0.5f, float(t.w),
                 float(t.h), 0, 0, 1, 1, o.labelColor);
    }
}

void GlDrawer::drawItem(const DrawItem& d, float ppu, Vec2 camera) {
    if (d.color.a <= 0) return;
    const float cx = box_.x + box_.width * 0.5f + (d.center.x - camera.x) * ppu;
    const float cy = box_.y + box_.height * 0.5f - (d.center.y - camera.y) * ppu;
    if (d.kind == DrawItem::Kind::Text) {
        const WebTexture t = pictures_.text(d.text, int(std::lround(d.size.y * ppu)));
        if (t.id)
            rect(t.id, cx - float(t.w) * 0.5f, cy - float(t.h) * 0.5f, float(t.w), float(t.h), 0, 0,
                 1, 1, d.color);
        return;
    }
    const float w = d.size.x * ppu, h = d.size.y * ppu;
    if (w < 0.5f || h < 0.5f) return;
    // Nothing of it can be on screen: skip the rasterising too.
    const float reach = std::max(w, h);
    if (cx + reach < box_.x || cx - reach > box_.x + box_.width || cy + reach < box_.y ||
        cy - reach > box_.y + box_.height)
        return;
    if (d.tiled) return drawTiled(d, cx - w * 0.5f, cy - h * 0.5f, w, h);
    const WebTexture t = pictures_.picture(d.picture, w, h);
    const float u0 = d.flipX ? 1.0f : 0.0f, u1 = 1 - u0, v0 = d.flipY ? 1.0f : 0.0f, v1 = 1 - v0;
    // Counter-clockwise in the world is counter-clockwise on screen; rows grow downwards here.
    const float a = d.rotation * 3.14159265f / 180.0f, cs = std::cos(a), sn = std::sin(a);
    const auto at = [&](float dx, float dy, float u, float v) {
        return Corner{cx + dx * cs + dy * sn, cy - dx * sn + dy * cs, u, v};
    };
    quad(t.id,
         {at(-w / 2, -h / 2, u0, v0), at(w / 2, -h / 2, u1, v0), at(w / 2, h / 2, u1, v1),
          at(-w / 2, h / 2, u0, v1)},
         d.color);
}

// A texture offset (u, v) shows the picture from u of its width on, wrapping round: up to four
// pieces. Rotation is not applied to tiled pictures (backgrounds are upright).
void GlDrawer::drawTiled(const DrawItem& d, float x, float y, float w, float h) {
    const WebTexture t = pictures_.picture(d.picture, w, h);
    const float u = d.textureOffset.x - std::floor(d.textureOffset.x);
    const float v = d.textureOffset.y - std::floor(d.textureOffset.y);
    // Texture v grows upwards as in the world; texture rows here grow downwards.
    const float splitU = u, splitV = 1 - v;
    const float us[3] = {splitU, 1, 1 + splitU};
    const float vs[3] = {splitV, 1, 1 + splitV};
    const auto wrap = [](float a) { return a >= 1 ? a - 1 : a; };
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            const float u0 = us[i], u1 = us[i + 1], v0 = vs[j], v1 = vs[j + 1];
            if (u1 - u0 <= 0 || v1 - v0 <= 0) continue;
            rect(t.id, x + (u0 - splitU) * w, y + (v0 - splitV) * h, (u1 - u0) * w, (v1 - v0) * h,
                 wrap(u0), wrap(v0), wrap(u0) + (u1 - u0), wrap(v0) + (v1 - v0), d.color);
        }
    }
}

}  // namespace sh

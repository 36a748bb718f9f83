/*
 * Draws one laid-out frame as textured triangles with a single shader program. Each draw lays out
 * the quads, gives up early if a picture is still decoding, clears the canvas and the game view,
 * and then walks the quads in order. Pictures and boxes both end in quad(), which gathers vertices
 * while the texture stays the same; flush() sends them to GL. Quad order is paint order, since
 * there is no depth test, so batches may join neighbours but must not reorder them.
 */
#include "platform/web/gl_drawer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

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

// The compile status is not read here; a shader that failed to compile makes the link fail, and
// the constructor logs that.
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
    // Locations take effect at linking, so they are bound before it. The numbers must match the
    // attribute pointers set in flush().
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
    // GL keeps the shaders as long as they are attached to the program, so they go when the
    // program goes.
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
    // Laid out before the wait below, so frame() is up to date even when draw returns false.
    const ScreenFrame& frame = layout_.lay(engine_, outputW, outputH);
    // A picture still decoding is not a missing one: the frame waits for all of its pictures
    // (every one asked for goes to the front of the page's queue), the canvas keeps the last.
    if (!pictures_.ready()) {
        bool waiting = false;
        // No early exit from this loop: asking about a picture is also what moves it forward in
        // the page's queue.
        for (const ScreenQuad& q : frame.quads)
            if (q.kind == ScreenQuad::Kind::Picture && pictures_.decoding(*q.name)) waiting = true;
        if (waiting) return false;
    }
    // At least 1, because the vertex shader divides by the viewport size.
    const int w = std::max(outputW, 1), h = std::max(outputH, 1);
    glViewport(0, 0, w, h);
    // With the scissor off the black clear reaches the whole canvas, including the bars around the
    // game view.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The game view only: GL counts scissor rows from the bottom.
    glEnable(GL_SCISSOR_TEST);
    // In a canvas 600 high, a view at y 50 and 400 high starts 600 - 50 - 400 = 150 rows from the
    // bottom.
    glScissor(frame.viewX, h - frame.viewY - frame.viewH, frame.viewW, frame.viewH);
    glClearColor(frame.background.r, frame.background.g, frame.background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    glUseProgram(program_);
    glUniform2f(viewportUniform_, float(w), float(h));
    glEnable(GL_BLEND);
    // The source factor is ONE because the colour is already multiplied by its alpha, in the
    // texture and in the vertex shader; multiplying again would darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    for (GLuint i = 0; i < 3; ++i) glEnableVertexAttribArray(i);

    for (const ScreenQuad& q : frame.quads)
        if (q.kind == ScreenQuad::Kind::Picture)
            drawPicture(q);
        else
            drawBox(q);
    // The last batch has no texture change after it to send it.
    flush();
    glDisable(GL_SCISSOR_TEST);
    return true;
}

void GlDrawer::quad(unsigned texture, const Corner (&c)[4], const Color& tint) {
    if (texture != batchTexture_) {
        // The waiting vertices belong to the old texture, so they are sent before batchTexture_
        // changes.
        flush();
        batchTexture_ = texture;
    }
    // Two triangles sharing the diagonal from corner 0 to corner 2. Ten quads in a row with one
    // texture make 60 vertices and one draw call.
    for (const int i : {0, 1, 2, 0, 2, 3})
        batch_.push_back({c[i].x, c[i].y, c[i].u, c[i].v, tint.r, tint.g, tint.b, tint.a});
}

void GlDrawer::rect(unsigned texture, float x, float y, float w, float h, const Color& tint) {
    quad(texture, {{x, y, 0, 0}, {x + w, y, 1, 0}, {x + w, y + h, 1, 1}, {x, y + h, 0, 1}}, tint);
}

void GlDrawer::flush() {
    if (batch_.empty()) return;
    // Bound here rather than in quad(), because making a picture or text texture between two quads
    // binds that one instead.
    glBindTexture(GL_TEXTURE_2D, batchTexture_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(batch_.size() * sizeof(Vertex)), batch_.data(),
                 GL_STREAM_DRAW);
    // With a buffer bound, the last argument is a byte offset into it, not an address. The layout
    // must follow Vertex: position, uv, then tint.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, r)));
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(batch_.size()));
    batch_.clear();
}

void GlDrawer::drawBox(const ScreenQuad& q) {
    // A plain fill is the white pixel stretched over the box, so its colour is the tint and it
    // shares the batching.
    if (q.kind == ScreenQuad::Kind::Fill)
        return rect(pictures_.white().id, q.x, q.y, q.w, q.h, q.tint);
    // The text keeps its own pixel size and is centred, not stretched: 120 wide in a box of 200,
    // it starts 40 in. An id of 0 draws nothing.
    const WebTexture t = pictures_.text(*q.name, q.textHeight);
    if (t.id)
        rect(t.id, q.x + (q.w - float(t.w)) * 0.5f, q.y + (q.h - float(t.h)) * 0.5f, float(t.w),
             float(t.h), q.tint);
}

void GlDrawer::drawPicture(const ScreenQuad& q) {
    const WebTexture t = pictures_.picture(*q.name, q.rasterW, q.rasterH);
    // Flipping swaps the texture edges and leaves the corners where they are: u 0.25 with du 0.5
    // runs from 0.75 to 0.25 when flipped.
    const float left = q.flipX ? q.u + q.du : q.u, right = q.flipX ? q.u : q.u + q.du;
    const float top = q.flipY ? q.v + q.dv : q.v, bottom = q.flipY ? q.v : q.v + q.dv;
    const float cx = q.x + q.w * 0.5f, cy = q.y + q.h * 0.5f, w = q.w, h = q.h;
    // Counter-clockwise in the world is counter-clockwise on screen; rows grow downwards here.
    const float a = q.rotation * 3.14159265f / 180.0f, cs = std::cos(a), sn = std::sin(a);
    // Turns an offset from the centre. At 90 degrees the offset (10, 0) lands at (cx, cy - 10),
    // which is straight up on screen.
    const auto at = [&](float dx, float dy, float u, float v) {
        return Corner{cx + dx * cs + dy * sn, cy - dx * sn + dy * cs, u, v};
    };
    quad(t.id,
         {at(-w / 2, -h / 2, left, top), at(w / 2, -h / 2, right, top),
          at(w / 2, h / 2, right, bottom), at(-w / 2, h / 2, left, bottom)},
         q.tint);
}

}  // namespace sh

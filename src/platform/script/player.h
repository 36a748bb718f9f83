#pragma once
// Plays a parsed script into an engine through the same input API a front end uses. The front
// end (headless or window) calls beforeFrame() before every engine step; the player feeds that
// frame's input and checks waits and expectations against what the previous frames left.
// Every pointer line takes at least one frame of its own, so its events never share a frame.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/script/script.h"

namespace sh::script {

struct PlayOptions {
    // Writes a picture of the last drawn frame to `path`; returns "" or why it could not.
    // Front ends that draw set it; without it a screenshot line is reported and skipped.
    std::function<std::string(const std::string& path)> screenshot;
    bool requireScreenshots = false;  // a screenshot that cannot be taken fails the run
};

class Player {
  public:
    Player(Engine& engine, Script script, PlayOptions options = {});

    // Runs the script up to the input of the next frame. Returns false when no more frames are
    // needed: the script has ended, or failed.
    bool beforeFrame();
    bool finished() const { return index_ >= script_.lines.size(); }
    bool failed() const { return !failure_.empty(); }
    // "file:line: the line: why"; "" while nothing failed.
    const std::string& failure() const { return failure_; }
    // Remarks that do not fail the run, such as a skipped screenshot.
    const std::vector<std::string>& notes() const { return notes_; }
    // Fails the run at the line being played (the game quit, the frame budget ran out).
    void stop(const std::string& why);

  private:
    // What a line did with this call: finished without needing the frame, needs the frame and
    // goes on next time, or needs the frame as its last.
    enum class Go { On, Frame, LastFrame };

    Go play(const Press& s);
    Go play(const Move& s);
    Go play(const Release& s);
    Go play(const Tap& s);
    Go play(const Drag& s);
    Go play(const Back& s);
    Go play(const KeyPress& s);
    Go play(const WaitFrames& s);
    Go play(const WaitSeconds& s);
    Go play(const WaitUntil& s);
    Go play(const Expect& s);
    Go play(const Screenshot& s);

    // Why the condition does not hold; "" when it does.
    std::string unmet(const Condition& c, bool advanceLog);
    std::string unmetSound(const Condition& c);
    // The screen point of a place; false (and the run failed) when it cannot be found.
    bool screenPoint(const Place& p, Vec2& out);
    void fail(const std::string& why);
    double now() const;

    Engine& engine_;
    Script script_;
    PlayOptions options_;
    size_t index_ = 0;
    int frame_ = 0;           // frames the current line has taken so far
    double started_ = 0;      // real time when the current line began
    std::vector<Vec2> path_;  // screen points of the current move or drag
    size_t logFrom_ = 0;      // waits for log lines read on from this line of the run
    size_t soundFrom_ = 0;    // sound conditions read the sound starts on from here
    std::string failure_;
    std::vector<std::string> notes_;
};

}  // namespace sh::script

#pragma once
// Turned pictures for SDL's software renderer, kept between frames. That renderer turns a
// picture anew for every copy (a scaled copy, a turned copy, then the blend, each in surfaces it
// makes and frees): some 200 µs for a 120 px sprite, so 300 turned sprites miss 60 frames a
// second. A picture drawn at the same angle and size in two frames running is turned once, by SDL
// itself into a texture of ours, and from then on drawn as a plain blended copy: the same pixels.
// One turned differently every frame (a spinning or pulsing sprite) is drawn as before.

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace sh {

class TurnedPictures {
  public:
    explicit TurnedPictures(SDL_Renderer* renderer);
    ~TurnedPictures();
    TurnedPictures(const TurnedPictures&) = delete;
    TurnedPictures& operator=(const TurnedPictures&) = delete;

    // Draws as SDL_RenderCopyExF(renderer, texture, &src, &dst, angle, nullptr, flip) draws,
    // with the texture's colour and alpha as they are set.
    void draw(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double angle,
              SDL_RendererFlip flip);
    // Lets go of what the last frame did not draw; of everything when `picturesChanged` (the
    // textures of the pictures were made anew since).
    void startFrame(bool picturesChanged);
    size_t kept() const { return kept_.size(); }

  private:
    struct Key {
        SDL_Texture* texture;
        int x, y, w, h;  // of the picture in its texture
        float dstW, dstH;
        double angle;
        int flip;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Turned {
        enum class State { Seen, Kept, AsSdlDoes } state = State::Seen;
        SDL_Texture* texture = nullptr;  // kept: null when nothing of it shows
        bool drawnThisFrame = true;
        int dx = 0, dy = 0, w = 0, h = 0;  // where it lies from the copy's corner
    };
    // Kept, or left to SDL when the scratch target cannot be had.
    Turned::State make(const Key& key, SDL_Texture* picture, const SDL_Rect& src, Turned& t);
    void forget(Turned& t);

    SDL_Renderer* renderer_;
    std::unordered_map<Key, Turned, KeyHash> kept_;
    SDL_Texture* scratch_ = nullptr;
    int scratchSide_ = 0;
    std::vector<uint32_t> pixels_;
};

}  // namespace sh

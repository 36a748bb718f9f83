/*
 * Turns the scene's sprites, particles and text labels into a flat list of items in drawing order.
 * A cache kept per engine collects the drawable components when the structure version changes, and
 * otherwise reuses the last list. Each build computes a sort key per drawable and counts the
 * items, then puts the order right, and finally fills the output in that order. Both passes must
 * agree on how many items a drawable yields, because the output is sized from the first and
 * written by index in the second.
 */
#include "platform/engine/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

#include "platform/engine/engine.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/text_label.h"

namespace sh {

// Lower ranks are drawn first. A negative result means the name is unknown, which
// DrawListCache::layer reports and replaces with 0.
int sortingLayerRank(std::string_view layer) {
    // Fixed-length compares, which the compiler does inline: this runs for every drawn item.
    if (layer.size() == 7 && std::memcmp(layer.data(), "Default", 7) == 0) return 0;
    if (layer.size() == 14 && std::memcmp(layer.data(), "ConsentButtons", 14) == 0) return 1;
    return -1;
}

namespace {

// The unknown layer names already reported, per engine.
class UnknownLayers : public EngineService {
  public:
    // A set, so that a wrong name is logged once and not on every frame.
    std::set<std::string> reported;
};

// What the last frames drew, kept so that a frame only pays for what changed: the drawable
// components in scene order (found again only when the engine's structure changed) and their
// drawing order (sorted again only when a key changed, and then from the last order).
class DrawListCache : public EngineService {
  public:
    explicit DrawListCache(Engine& engine) : engine_(engine) {}
    void build(std::vector<DrawItem>& out);

  private:
    // These pointers are held across frames and renewed only by collect, so they rely on the
    // structure version changing whenever a listed component or object goes away.
    struct Drawable {
        const Component* component;
        const ObjectData* object;
        DrawItem::Kind kind;
    };

    void collect();
    void visit(const ObjectData& d);
    int layer(const std::string& name);
    // Equal keys fall back to the scene index, so two different drawables never tie.
    bool before(uint32_t a, uint32_t b) const {
        return keys_[a] != keys_[b] ? keys_[a] < keys_[b] : a < b;
    }
    void sortOrder(bool fresh);
    void sprite(const Drawable& w, const SpriteRenderer& r, DrawItem& d);
    size_t particles(const ParticleSystem& ps, int rank, DrawItem* d);
    void text(const Drawable& w, const TextLabel& t, DrawItem& d);

    Engine& engine_;
    // Starts at the largest value so that the first build sees a different version and collects.
    uint64_t version_ = ~uint64_t(0);
    std::vector<Drawable> drawables_;  // scene order: depth first, parents before children
    std::vector<uint64_t> keys_;       // layer, then order in layer, of each drawable this frame
    std::vector<int> ranks_;
    std::vector<uint32_t> order_;  // drawables in drawing order
};

int DrawListCache::layer(const std::string& name) {
    const int rank = sortingLayerRank(name);
    if (rank >= 0) return rank;
    if (engine_.service<UnknownLayers>().reported.insert(name).second)
        engine_.log().error("unknown sorting layer '" + name + "', drawn as \"Default\"");
    return 0;
}

void DrawListCache::visit(const ObjectData& d) {
    // Returning here skips the whole subtree, children included.
    if (!d.activeInHierarchy) return;
    for (const auto& c : d.components) {
        if (!c->enabled() || c->destroyQueued()) continue;
        if (dynamic_cast<const SpriteRenderer*>(c.get()))
            drawables_.push_back({c.get(), &d, DrawItem::Kind::Sprite});
        else if (dynamic_cast<const ParticleSystem*>(c.get()))
            drawables_.push_back({c.get(), &d, DrawItem::Kind::Particle});
        else if (dynamic_cast<const TextLabel*>(c.get()))
            drawables_.push_back({c.get(), &d, DrawItem::Kind::Text});
    }
    for (uint32_t ch : engine_.children(d))
        if (const ObjectData* c = engine_.objectAt(ch)) visit(*c);
}

void DrawListCache::collect() {
    // The index of a drawable in this list is its tie-break, so the order of the walk decides what
    // is drawn on top among equal keys.
    drawables_.clear();
    for (uint32_t r : engine_.rootSlots())
        if (const ObjectData* d = engine_.objectAt(r)) visit(*d);
    version_ = engine_.structureVersion();
}

// Keys are unique with the scene index as the last tie-break, so any correct sort gives the order
// a stable sort by layer and order in layer would. Between frames few keys change: the last order
// is mended by insertion, and only a larger change is sorted anew.
void DrawListCache::sortOrder(bool fresh) {
    const size_t n = drawables_.size();
    // After a new collection the old indices point at other drawables, so the order restarts from
    // scene order.
    if (fresh || order_.size() != n) {
        order_.resize(n);
        for (uint32_t i = 0; i < n; ++i) order_[i] = i;
        std::sort(order_.begin(), order_.end(),
                  [&](uint32_t a, uint32_t b) { return before(a, b); });
        return;
    }
    size_t misplaced = 0;
    // Counts neighbours in the wrong order, not items out of place: keys 1 2 9 3 4 count as one,
    // at the step from 9 to 3.
    for (size_t i = 1; i < n; ++i) misplaced += before(order_[i], order_[i - 1]);
    if (misplaced == 0) return;
    if (misplaced > 8) {
        std::sort(order_.begin(), order_.end(),
                  [&](uint32_t a, uint32_t b) { return before(a, b); });
        return;
    }
    // Insertion sort: with keys 5 7 9 6, the 6 shifts 9 and 7 one place right and lands after 5.
    for (size_t i = 1; i < n; ++i) {
        const uint32_t v = order_[i];
        size_t j = i;
        for (; j > 0 && before(v, order_[j - 1]); --j) order_[j] = order_[j - 1];
        order_[j] = v;
    }
}

// The item may still hold another drawable's values from an earlier frame, so fields this kind
// does not use are reset too. The layer is set by build.
void DrawListCache::sprite(const Drawable& w, const SpriteRenderer& r, DrawItem& d) {
    const ObjectData& o = engine_.world(*w.object);
    const Vec3 scale = o.worldScale;
    d.kind = DrawItem::Kind::Sprite;
    d.order = r.sortingOrder;
    d.center = {o.worldPosition.x, o.worldPosition.y};
    // The sign of the scale moves into the flip flags: width 1.5 at scale -2 gives size 3 with
    // flipX set.
    d.size = {std::abs(r.size.x * scale.x), std::abs(r.size.y * scale.y)};
    d.rotation = engine_.worldEuler(o).z;
    d.flipX = scale.x < 0;
    d.flipY = scale.y < 0;
    d.color = r.color;
    // Comparing first spares a string write when the picture is unchanged.
    if (d.picture != r.sprite) d.picture = r.sprite;
    d.text.clear();
    if (const Material* m = r.material.empty() ? nullptr : r.sharedMaterial()) {
        d.tiled = true;
        d.textureOffset = m->textureOffset("_MainTex");
    } else {
        d.tiled = false;
        d.textureOffset = {};
    }
}

// Has two uses: with a null d it only returns the number of particles, and otherwise it also
// writes that many items starting at d.
size_t DrawListCache::particles(const ParticleSystem& ps, int rank, DrawItem* d) {
    const auto& all = ps.particles();
    if (!d) return all.size();
    const bool drop = ps.shape == "drop" && ps.sprite.empty();
    const std::string picture = ps.sprite.empty() ? "shape:" + ps.shape : ps.sprite;
    for (const Particle& p : all) {
        d->kind = DrawItem::Kind::Particle;
        d->layer = rank;
        d->order = ps.sortingOrder;
        d->center = p.position;
        const float s = ps.sizeOf(p);
        d->size = {s, s};
        // A drop turns with its motion instead of using its own rotation: velocity (0, 1) gives 90
        // - 90 = 0 degrees, and (1, 0) gives -90.
        d->rotation = drop ? std::atan2(p.velocity.y, p.velocity.x) * kRadToDeg - 90 : p.rotation;
        d->flipX = d->flipY = false;
        d->color = ps.colorOf(p);
        if (d->picture != picture) d->picture = picture;
        d->tiled = false;
        d->textureOffset = {};
        d->text.clear();
        ++d;
    }
    return all.size();
}

void DrawListCache::text(const Drawable& w, const TextLabel& t, DrawItem& d) {
    const ObjectData& o = engine_.world(*w.object);
    d.kind = DrawItem::Kind::Text;
    d.order = t.sortingOrder;
    d.center = {o.worldPosition.x, o.worldPosition.y};
    // The width is left at 0; only the height is known here, from the font size and the vertical
    // scale.
    d.size = {0, std::abs(t.fontSize * o.worldScale.y)};
    d.rotation = 0;
    d.flipX = d.flipY = false;
    d.color = t.color;
    d.picture.clear();
    d.tiled = false;
    d.textureOffset = {};
    if (d.text != t.text) d.text = t.text;
}

// Must run its steps in this order: sortOrder reads the keys, and the fill reads both the order
// and the ranks.
void DrawListCache::build(std::vector<DrawItem>& out) {
    const bool fresh = version_ != engine_.structureVersion();
    if (fresh) collect();
    const size_t n = drawables_.size();
    keys_.resize(n);
    ranks_.resize(n);
    size_t total = 0;
    for (size_t i = 0; i < n; ++i) {
        const Drawable& w = drawables_[i];
        const std::string* layerName;
        int32_t order;
        switch (w.kind) {
            case DrawItem::Kind::Sprite: {
                const auto& r = static_cast<const SpriteRenderer&>(*w.component);
                layerName = &r.sortingLayer;
                order = r.sortingOrder;
                ++total;
                break;
            }
            case DrawItem::Kind::Particle: {
                const auto& ps = static_cast<const ParticleSystem&>(*w.component);
                layerName = &ps.sortingLayer;
                order = ps.sortingOrder;
                // Only counts here, so the rank passed is not used.
                total += particles(ps, 0, nullptr);
                break;
            }
            case DrawItem::Kind::Text:
            default: {
                const auto& t = static_cast<const TextLabel&>(*w.component);
                layerName = &t.sortingLayer;
                order = t.sortingOrder;
                total += !t.text.empty();
                if (t.text.empty()) layerName = nullptr;  // not drawn: its layer is not looked at
                break;
            }
        }
        ranks_[i] = layerName ? layer(*layerName) : 0;
        // The rank fills the high half, so it outweighs any order. Flipping the top bit makes
        // signed orders compare correctly as unsigned: -1 becomes 0x7FFFFFFF and 0 becomes
        // 0x80000000.
        keys_[i] = uint64_t(uint32_t(ranks_[i])) << 32 | (uint32_t(order) ^ 0x80000000u);
    }
    sortOrder(fresh);
    // Resizing without clearing keeps the existing items, whose strings can then be reused.
    out.resize(total);
    size_t k = 0;
    for (uint32_t i : order_) {
        const Drawable& w = drawables_[i];
        switch (w.kind) {
            case DrawItem::Kind::Sprite:
                out[k].layer = ranks_[i];
                sprite(w, static_cast<const SpriteRenderer&>(*w.component), out[k]);
                ++k;
                break;
            case DrawItem::Kind::Particle:
                // One drawable can yield many items or none, so k advances by the number written.
                k += particles(static_cast<const ParticleSystem&>(*w.component), ranks_[i],
                               out.data() + k);
                break;
            case DrawItem::Kind::Text: {
                const auto& t = static_cast<const TextLabel&>(*w.component);
                // An empty label has a place in the order but was not counted in the total, so it
                // must not take an item.
                if (t.text.empty()) break;
                out[k].layer = ranks_[i];
                text(w, t, out[k]);
                ++k;
                break;
            }
        }
    }
}

}  // namespace

void buildDrawList(Engine& engine, std::vector<DrawItem>& out) {
    // The cache is a service of the engine, which is how its state lasts from one call to the
    // next.
    engine.service<DrawListCache>().build(out);
}

}  // namespace sh

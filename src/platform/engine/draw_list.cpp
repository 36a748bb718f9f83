#include "platform/engine/draw_list.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/engine/engine.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/text_label.h"

namespace sh {

int sortingLayerRank(std::string_view layer) {
    if (layer == "Default") return 0;
    if (layer == "ConsentButtons") return 1;
    return -1;
}

namespace {

// The unknown layer names already reported, per engine.
class UnknownLayers : public EngineService {
public:
    std::set<std::string> reported;
};

struct Collector {
    Engine& engine;
    std::vector<DrawItem>& out;

    int layer(const std::string& name) {
        const int rank = sortingLayerRank(name);
        if (rank >= 0) return rank;
        if (engine.service<UnknownLayers>().reported.insert(name).second)
            engine.log().error("unknown sorting layer '" + name + "', drawn as \"Default\"");
        return 0;
    }

    void sprite(const ObjectRef& o, const SpriteRenderer& r) {
        const Vec3 scale = o.lossyScale();
        DrawItem d;
        d.layer = layer(r.sortingLayer);
        d.order = r.sortingOrder;
        const Vec3 p = o.position();
        d.center = {p.x, p.y};
        d.size = {std::abs(r.size.x * scale.x), std::abs(r.size.y * scale.y)};
        d.rotation = o.eulerAngles().z;
        d.flipX = scale.x < 0;
        d.flipY = scale.y < 0;
        d.color = r.color;
        d.picture = r.sprite;
        if (const Material* m = r.sharedMaterial()) {
            d.tiled = true;
            d.textureOffset = m->textureOffset("_MainTex");
        }
        out.push_back(std::move(d));
    }

    void particles(const ParticleSystem& ps) {
        const int rank = layer(ps.sortingLayer);
        const std::string picture = ps.sprite.empty() ? "shape:" + ps.shape : ps.sprite;
        for (const Particle& p : ps.particles()) {
            DrawItem d;
            d.kind = DrawItem::Kind::Particle;
            d.layer = rank;
            d.order = ps.sortingOrder;
            d.center = p.position;
            const float s = ps.sizeOf(p);
            d.size = {s, s};
            d.rotation = ps.shape == "drop" && ps.sprite.empty()
                             ? std::atan2(p.velocity.y, p.velocity.x) * kRadToDeg - 90
                             : p.rotation;
            d.color = ps.colorOf(p);
            d.picture = picture;
            out.push_back(std::move(d));
        }
    }

    void text(const ObjectRef& o, const TextLabel& t) {
        if (t.text.empty()) return;
        DrawItem d;
        d.kind = DrawItem::Kind::Text;
        d.layer = layer(t.sortingLayer);
        d.order = t.sortingOrder;
        const Vec3 p = o.position();
        d.center = {p.x, p.y};
        d.size = {0, std::abs(t.fontSize * o.lossyScale().y)};
        d.color = t.color;
        d.text = t.text;
        out.push_back(std::move(d));
    }

    void visit(const ObjectRef& o) {
        if (!o.activeInHierarchy()) return;
        for (const auto& c : o.components()) {
            if (!c->enabled() || c->destroyQueued()) continue;
            if (auto* r = dynamic_cast<const SpriteRenderer*>(c.get())) sprite(o, *r);
            else if (auto* ps = dynamic_cast<const ParticleSystem*>(c.get())) particles(*ps);
            else if (auto* t = dynamic_cast<const TextLabel*>(c.get())) text(o, *t);
        }
        for (int i = 0, n = o.childCount(); i < n; ++i) visit(o.child(i));
    }
};

}  // namespace

void buildDrawList(Engine& engine, std::vector<DrawItem>& out) {
    out.clear();
    Collector c{engine, out};
    for (const ObjectRef& r : engine.roots()) c.visit(r);
    std::stable_sort(out.begin(), out.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
}

}  // namespace sh

/*
 * Turns live objects into JSON in the shape of a scene file. dumpScene walks the engine's roots
 * and dumpObject recurses through the children, so the output nests as the hierarchy does. Each
 * component hands its fields to a FieldWriter, which stores them beside the component's "type" and
 * "enabled". References come out as name paths from the roots, or as null when the target is not
 * alive.
 */
#include "platform/engine/scene_dump.h"

#include "platform/engine/engine.h"

namespace sh {

namespace {

using nlohmann::json;

// Object paths from the roots, as scene files write references.
std::string pathOf(ObjectRef o) {
    // Climbs from the object to its root, putting each parent's name in front: a lamp inside a
    // room starts as "lamp" and ends as "room/lamp".
    std::string path = o.name();
    for (ObjectRef p = o.parent(); p.alive(); p = p.parent()) path = p.name() + "/" + path;
    return path;
}

json refJson(ObjectRef o) {
    return o.alive() ? json(pathOf(o)) : json(nullptr);
}
json vec(Vec3 v) {
    return json::array({v.x, v.y, v.z});
}

class FieldWriter final : public FieldVisitor {
  public:
    explicit FieldWriter(json& out) : out_(out) {}
    void visit(const char* name, FieldRef field) override {
        // The branch is picked at compile time. A kind of field without a branch of its own
        // reaches the last one, which dereferences it and needs a type the JSON library can
        // convert; other new kinds need a branch here.
        std::visit(
            [&](auto&& f) {
                using F = std::decay_t<decltype(f)>;
                if constexpr (std::is_same_v<F, Vec2*>)
                    out_[name] = json::array({f->x, f->y});
                else if constexpr (std::is_same_v<F, Vec3*>)
                    out_[name] = vec(*f);
                else if constexpr (std::is_same_v<F, Color*>)
                    out_[name] = json::array({f->r, f->g, f->b, f->a});
                else if constexpr (std::is_same_v<F, ObjectRef*>)
                    out_[name] = refJson(*f);
                else if constexpr (std::is_same_v<F, std::vector<ObjectRef>*>) {
                    json a = json::array();
                    for (const auto& o : *f) a.push_back(refJson(o));
                    out_[name] = a;
                } else if constexpr (std::is_same_v<F, CompRefField>) {
                    out_[name] = refJson(f.ref->object());
                } else if constexpr (std::is_same_v<F, CompListField>) {
                    json a = json::array();
                    for (size_t i = 0; i < f.size(f.list); ++i)
                        a.push_back(refJson(f.at(f.list, i).object()));
                    out_[name] = a;
                } else {
                    out_[name] = *f;
                }
            },
            field);
    }

  private:
    json& out_;
};

}  // namespace

json dumpObject(ObjectRef o) {
    if (!o.alive()) return nullptr;
    json j = {{"name", o.name()},
              {"tag", o.tag()},
              {"active", o.activeSelf()},
              {"position", vec(o.localPosition())},
              {"rotation", vec(o.localEulerAngles())},
              {"scale", vec(o.localScale())}};
    json comps = json::array();
    for (const auto& c : o.components()) {
        json cj = {{"type", c->type().name}, {"enabled", c->enabled()}};
        FieldWriter writer(cj);
        if (c->type().visitFields) c->type().visitFields(*c, writer);
        comps.push_back(cj);
    }
    // Empty lists are left out; the loader takes a missing list as an empty one.
    if (!comps.empty()) j["components"] = comps;
    json children = json::array();
    for (int i = 0; i < o.childCount(); ++i) children.push_back(dumpObject(o.child(i)));
    if (!children.empty()) j["children"] = children;
    return j;
}

json dumpScene(Engine& engine) {
    json objects = json::array();
    for (const ObjectRef& r : engine.roots()) objects.push_back(dumpObject(r));
    return {{"scene", engine.activeSceneName()}, {"objects", objects}};
}

}  // namespace sh

/*
 * Turns a scene file into live objects in two stages. Parsing builds a description: Parser reads
 * the JSON, splices in included files and creates a probe for each component, then finish() reads
 * the fields into the probes and resolves references against the description. Errors are gathered
 * rather than stopping at the first, and a scene is handed out only when there are none.
 * instantiateScene() then builds objects from that description and reads the same fields again,
 * this time into the real components, with references to the objects built.
 */
#include "platform/engine/scene_loader.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <unordered_map>

#include "platform/engine/engine.h"
#include "platform/engine/field_reader.h"
#include "platform/engine/regular_file.h"
#include "platform/engine/short_text.h"

namespace sh {

namespace fs = std::filesystem;
using nlohmann::json;

std::string SceneError::text() const {
    std::string t = file;
    if (!objectPath.empty()) {
        t += ": ";
        // Each name of the path cut short on its own, so a long one keeps the rest readable.
        for (size_t from = 0;;) {
            const size_t slash = objectPath.find('/', from);
            // For the last name `slash` is npos and the length comes out huge; substr() cuts it to
            // what is left.
            t += shortText(std::string_view(objectPath).substr(from, slash - from));
            if (slash == std::string::npos) break;
            t += '/';
            from = slash + 1;
        }
    }
    return t + ": " + message;
}

namespace {

const std::set<std::string> kObjectKeys = {"name",     "tag",   "active",     "position",
                                           "rotation", "scale", "components", "children"};

// How deep lists and objects nest in JSON text, without parsing it: brackets outside strings.
// The library's parser with a callback would say so too, but its time grows with the square of a
// long list's length.
int nesting(std::string_view text) {
    // The text [{"a": "]"}] gives 2: the bracket inside the string does not count.
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Steps over the escaped character, so that \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            // Unbalanced text can take the depth below zero; the parser refuses such text
            // afterwards.
            --depth;
        }
    }
    return deepest;
}

// The JSON of one file, or why it is refused. The reader itself does not recurse, but the
// loader, copies of values and every walk over objects do: nesting is refused past a limit.
std::optional<json> readJson(const std::string& text, std::string& why) {
    if (nesting(text) > kMaxSceneNesting) {
        why = "nests deeper than " + std::to_string(kMaxSceneNesting) +
              " levels of JSON lists and objects (children inside children?)";
        return std::nullopt;
    }
    try {
        return json::parse(text);
    } catch (const json::exception& e) {  // a number beyond a double is out_of_range
        why = std::string("not valid JSON: ") + e.what();
        return std::nullopt;
    }
}

// One key per file, whatever the spelling: symbolic links and ".." are resolved, so an include
// that comes back by another route is still recognised. If the file system cannot answer, the path
// is tidied as text only.
std::string sameFile(const fs::path& p) {
    std::error_code ec;
    const fs::path c = fs::weakly_canonical(p, ec);
    return (ec ? p.lexically_normal() : c).string();
}

// Faults are added to out_ and parsing goes on where it can, so one run can report several. The
// scene under construction is passed along from method to method; only the chain of open files is
// kept here.
class Parser {
  public:
    Parser(const ComponentRegistry& registry, SceneLoadResult& out)
        : registry_(registry), out_(out) {}

    void parseRoot(const json& doc, const std::string& file, SceneDesc& scene) {
        if (!doc.is_object()) return error(file, "", "a scene file must hold one JSON object");
        for (auto& [key, _] : doc.items())
            if (key != "scene" && key != "objects")
                error(file, "", "unknown key '" + shortText(key) + "'");
        if (doc.contains("scene")) {
            if (doc["scene"].is_string())
                scene.name = doc["scene"].get<std::string>();
            else
                error(file, "", "\"scene\" must be a string");
        }
        if (!doc.contains("objects")) return error(file, "", "no \"objects\" list");
        // The chain starts with the scene file itself, so that include() can rely on back() and
        // catch a fragment that leads back to the scene.
        chain_ = {sameFile(file)};
        parseList(doc["objects"], file, "", scene.roots, scene);
    }

  private:
    void error(const std::string& file, const std::string& path, std::string msg) {
        out_.errors.push_back({file, path, std::move(msg)});
    }

    void parseList(const json& list, const std::string& file, const std::string& parentPath,
                   std::vector<ObjectDesc>& into, SceneDesc& scene) {
        if (!list.is_array())
            return error(file, parentPath, "\"objects\"/\"children\" must be a list");
        for (const json& entry : list) {
            if (entry.is_object() && entry.contains("include")) {
                // An include entry is replaced by the fragment's objects at its place in the list,
                // so their order is as if they were written here.
                include(entry, file, parentPath, into, scene);
                continue;
            }
            ObjectDesc obj;
            if (parseObject(entry, file, parentPath, obj, scene)) into.push_back(std::move(obj));
        }
    }

    void include(const json& entry, const std::string& file, const std::string& parentPath,
                 std::vector<ObjectDesc>& into, SceneDesc& scene) {
        if (entry.size() != 1 || !entry["include"].is_string())
            return error(file, parentPath, "an include entry holds only \"include\": \"file\"");
        const std::string rel = entry["include"].get<std::string>();
        const std::string named = "include '" + shortText(rel) + "'";
        // Taken from the folder of the file that holds the entry, which in a nested include is the
        // fragment's folder.
        const fs::path incPath = fs::path(file).parent_path() / rel;
        // A folder opens as a stream but throws on reading; a device or pipe could block.
        std::error_code ec;
        const fs::file_status st = fs::status(incPath, ec);
        if (fs::is_directory(st))
            return error(file, parentPath, named + " names a folder, not a file");
        if (!fs::exists(st)) return error(file, parentPath, "missing " + named);
        if (!fs::is_regular_file(st))
            return error(file, parentPath, named + " is not a regular file");
        const std::string key = sameFile(incPath);
        if (key == chain_.back())
            return error(file, parentPath, named + ": the file includes itself");
        // Only the files being read at the moment count, so two entries side by side may name the
        // same fragment.
        if (std::find(chain_.begin(), chain_.end(), key) != chain_.end())
            return error(file, parentPath, named + " leads back to a file that includes it");
        // The chain counts the scene file too: with a limit of 3 it holds 4 entries once three
        // includes are open, and the fourth include is refused.
        if (int(chain_.size()) > kMaxIncludeDepth)
            return error(file, parentPath,
                         named + ": includes nest deeper than " + std::to_string(kMaxIncludeDepth));
        std::string text, why;
        if (!readRegularFile(incPath.string(), kMaxSceneFile, text, why))
            return error(file, parentPath, named + " " + why);
        const std::string incFile = incPath.lexically_normal().string();
        scene.files.push_back(incFile);
        const std::optional<json> doc = readJson(text, why);
        if (!doc) return error(incFile, "", why);
        if (!doc->is_object() || !doc->contains("objects") || doc->size() != 1)
            return error(incFile, "", "a fragment holds one \"objects\" list and nothing else");
        chain_.push_back(key);
        // The fragment's objects get the including object's path as their parent, but errors in
        // them name the fragment file.
        parseList((*doc)["objects"], incFile, parentPath, into, scene);
        chain_.pop_back();
    }

    // An absent key leaves `v` as it was. With two numbers z keeps its former value: a scale
    // preset to {1, 1, 1} and given as [2, 3] becomes {2, 3, 1}.
    bool parseVec(const json& o, const char* key, Vec3& v, const std::string& file,
                  const std::string& path) {
        if (!o.contains(key)) return true;
        const json& a = o[key];
        if (!a.is_array() || a.size() < 2 || a.size() > 3 ||
            !std::all_of(a.begin(), a.end(), [](const json& x) { return x.is_number(); })) {
            error(file, path, std::string("\"") + key + "\" must be [x, y] or [x, y, z]");
            return false;
        }
        v = {a[0].get<float>(), a[1].get<float>(), a.size() > 2 ? a[2].get<float>() : v.z};
        return true;
    }

    // False only for an entry that is no JSON object or has no name, as nothing below it can be
    // placed without a path. Other faults are recorded and the object is kept, so its components
    // and children are still looked at.
    bool parseObject(const json& o, const std::string& file, const std::string& parentPath,
                     ObjectDesc& obj, SceneDesc& scene) {
        if (!o.is_object()) {
            error(file, parentPath, "an object entry must be a JSON object");
            return false;
        }
        if (!o.contains("name") || !o["name"].is_string()) {
            error(file, parentPath, "an object needs a \"name\" string");
            return false;
        }
        obj.name = o["name"].get<std::string>();
        obj.path = parentPath.empty() ? obj.name : parentPath + "/" + obj.name;
        obj.file = file;
        for (auto& [key, _] : o.items())
            if (!kObjectKeys.contains(key))
                error(file, obj.path, "unknown key '" + shortText(key) + "'");
        if (o.contains("tag")) {
            if (o["tag"].is_string())
                obj.tag = o["tag"].get<std::string>();
            else
                error(file, obj.path, "\"tag\" must be a string");
        }
        if (o.contains("active")) {
            if (o["active"].is_boolean())
                obj.active = o["active"].get<bool>();
            else
                error(file, obj.path, "\"active\" must be true or false");
        }
        obj.scale = {1, 1, 1};
        parseVec(o, "position", obj.position, file, obj.path);
        parseVec(o, "rotation", obj.rotation, file, obj.path);
        parseVec(o, "scale", obj.scale, file, obj.path);
        if (o.contains("components")) {
            const json& comps = o["components"];
            if (!comps.is_array())
                error(file, obj.path, "\"components\" must be a list");
            else
                for (const json& c : comps) parseComponent(c, file, obj);
        }
        if (o.contains("children")) parseList(o["children"], file, obj.path, obj.children, scene);
        return true;
    }

    // The fields are only stored here. They may refer to objects further down the file, so
    // checkFields() reads them once the whole scene is parsed.
    void parseComponent(const json& c, const std::string& file, ObjectDesc& obj) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
            return error(file, obj.path, "a component needs a \"type\" string");
        const std::string typeName = c["type"].get<std::string>();
        const ComponentType* type = registry_.find(typeName);
        if (!type) return error(file, obj.path, "unknown component '" + shortText(typeName) + "'");
        if (!type->create)
            return error(file, obj.path,
                         "component '" + typeName + "' cannot be placed in a scene");
        ComponentDesc desc;
        desc.type = type;
        desc.fields = json::object();
        for (auto& [key, v] : c.items()) {
            // "type" and "enabled" are taken by the loader; left among the fields, checkFields()
            // could report them as unknown.
            if (key == "type") continue;
            if (key == "enabled") {
                if (v.is_boolean())
                    desc.enabled = v.get<bool>();
                else
                    error(file, obj.path + ":" + typeName, "\"enabled\" must be true or false");
                continue;
            }
            desc.fields[key] = v;
        }
        // This component is not attached to an object. It takes the field values for checking, and
        // matches() is asked about it when a reference looks for a component type.
        desc.probe = type->create();
        obj.components.push_back(std::move(desc));
    }

    const ComponentRegistry& registry_;
    SceneLoadResult& out_;
    std::vector<std::string> chain_;  // the files being read, the scene file first
};

// Goes down into the first object of a matching name and does not turn back: with two roots
// "Room", "Room/Lamp" is sought in the first only, even if the second has the "Lamp".
const ObjectDesc* findPath(const std::vector<ObjectDesc>& level, const std::string& path) {
    const size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (const ObjectDesc& o : level) {
        if (o.name != head) continue;
        if (slash == std::string::npos) return &o;
        return findPath(o.children, path.substr(slash + 1));
    }
    return nullptr;
}

// Resolves references against the description, before anything is built.
class DescResolver final : public ReferenceResolver {
  public:
    // Only answers whether the target exists; there is no live object yet, so the output pointer
    // is left alone.
    explicit DescResolver(const SceneDesc& scene) : scene_(scene) {}
    bool object(const std::string& path, ObjectRef*) override {
        return findPath(scene_.roots, path);
    }
    bool component(const std::string& path, const ComponentType& type, CompRefBase*) override {
        const ObjectDesc* o = findPath(scene_.roots, path);
        if (!o) return false;
        for (const auto& c : o->components)
            if (type.matches(*c.probe)) return true;
        return false;
    }

  private:
    const SceneDesc& scene_;
};

// Reads each component's JSON into its probe, which the scene checker relies on later, and reports
// what the reader objects to.
void checkFields(const ObjectDesc& obj, const SceneDesc& scene, SceneLoadResult& out) {
    for (const auto& c : obj.components) {
        DescResolver resolver(scene);
        FieldReader reader(c.fields, resolver);
        if (c.type->visitFields) c.type->visitFields(*c.probe, reader);
        const std::string where = obj.path + ":" + c.type->name;
        for (const auto& e : reader.errors) out.errors.push_back({obj.file, where, e});
        // Has to follow the visit, which fills reader.seen. For a type without visitFields nothing
        // is seen, so each key it is given is unknown.
        for (auto& [key, _] : c.fields.items())
            if (std::find(reader.seen.begin(), reader.seen.end(), key) == reader.seen.end())
                out.errors.push_back({obj.file, where, "unknown field '" + shortText(key) + "'"});
    }
    for (const auto& ch : obj.children) checkFields(ch, scene, out);
}

// References are checked only in a scene that parsed without errors: an object dropped for a fault
// would make every reference to it look dangling. The caller gets either a scene or at least one
// error.
SceneLoadResult finish(std::unique_ptr<SceneDesc> scene, SceneLoadResult result) {
    if (result.errors.empty()) {
        for (const auto& root : scene->roots) checkFields(root, *scene, result);
    }
    if (result.errors.empty()) result.scene = std::move(scene);
    return result;
}

}  // namespace

// `fileName` is more than a label: includes are looked for in its folder.
SceneLoadResult parseSceneText(const std::string& text, const std::string& fileName,
                               const ComponentRegistry& registry) {
    SceneLoadResult result;
    auto scene = std::make_unique<SceneDesc>();
    scene->files.push_back(fileName);
    std::string why;
    const std::optional<json> doc = readJson(text, why);
    if (!doc) {
        result.errors.push_back({fileName, "", why});
        return result;
    }
    Parser(registry, result).parseRoot(*doc, fileName, *scene);
    return finish(std::move(scene), std::move(result));
}

SceneLoadResult parseSceneFile(const std::string& path, const ComponentRegistry& registry) {
    std::string text, why;
    if (!readRegularFile(path, kMaxSceneFile, text, why)) {
        SceneLoadResult result;
        result.errors.push_back({path, "", "cannot read the file: it " + why});
        return result;
    }
    return parseSceneText(text, path, registry);
}

const ObjectDesc* findObject(const SceneDesc& scene, const std::string& path) {
    return findPath(scene.roots, path);
}

// Visits an object before its children, in file order, inactive ones included.
void forEachObject(const SceneDesc& scene, const std::function<void(const ObjectDesc&)>& fn) {
    std::function<void(const ObjectDesc&)> walk = [&](const ObjectDesc& o) {
        fn(o);
        for (const auto& c : o.children) walk(c);
    };
    for (const auto& r : scene.roots) walk(r);
}

namespace {

// Resolves references against the objects just built.
class BuiltResolver final : public ReferenceResolver {
  public:
    std::unordered_map<std::string, ObjectRef> byPath;

    bool object(const std::string& path, ObjectRef* out) override {
        const auto it = byPath.find(path);
        if (it == byPath.end()) return false;
        if (out) *out = it->second;
        return true;
    }
    bool component(const std::string& path, const ComponentType& type, CompRefBase* out) override {
        const auto it = byPath.find(path);
        if (it == byPath.end()) return false;
        for (const auto& c : it->second.components()) {
            if (type.matches(*c)) {
                if (out) *out = CompRefBase(c.get());
                return true;
            }
        }
        return false;
    }
};

// components[i] was made from desc->components[i], which instantiateScene() relies on to pair
// them. `desc` points into the scene description, which must outlive the build.
struct Built {
    const ObjectDesc* desc;
    ObjectRef object;
    std::vector<Component*> components;
};

// Creates the object and its components without reading any field, and enters the object in the
// resolver. It comes before its children, since they are created under it.
void build(Engine& engine, const ObjectDesc& d, ObjectRef parent, BuiltResolver& resolver,
           std::vector<Built>& built) {
    ObjectRef o = engine.createObject(d.name, parent);
    o.setTag(d.tag);
    o.setActive(d.active);
    o.setLocalPosition(d.position);
    o.setLocalEulerAngles(d.rotation);
    o.setLocalScale(d.scale);
    resolver.byPath.emplace(d.path, o);  // the first of equal paths wins, as the checker saw it
    Built b{&d, o, {}};
    for (const auto& c : d.components) {
        Component* comp = o.attach(c.type->create());
        comp->setEnabled(c.enabled);
        b.components.push_back(comp);
    }
    built.push_back(std::move(b));
    for (const auto& ch : d.children) build(engine, ch, o, resolver, built);
}

}  // namespace

// Two passes, because a field may refer to an object that comes later in the file: all objects
// have to exist and be known to the resolver before the first field is read.
void instantiateScene(Engine& engine, const SceneDesc& scene) {
    Engine::SilentBuild silent(engine);
    BuiltResolver resolver;
    std::vector<Built> built;
    for (const auto& r : scene.roots) build(engine, r, {}, resolver, built);
    for (auto& b : built) {
        for (size_t i = 0; i < b.components.size(); ++i) {
            const ComponentDesc& c = b.desc->components[i];
            if (!c.type->visitFields) continue;
            FieldReader reader(c.fields, resolver);
            c.type->visitFields(*b.components[i], reader);
            // An error here is only logged: the object stays built, and the remaining components
            // are still read.
            for (const auto& e : reader.errors)
                engine.log().error(b.desc->file + ": " + b.desc->path + ":" + c.type->name + ": " +
                                   e);
        }
    }
}

}  // namespace sh

/*
 * Checks a scene file against the needs its components declare. The loader parses it first, and
 * its errors, if there are any, are the whole answer; otherwise a Checker indexes the objects by
 * name, path and tag and then walks every component. Each need is compared with those indexes, the
 * scene list or the asset files, while field values are mostly read from the probe, the component
 * the loader filled from the file. The faults land in one list, which run() hands over at the end.
 */
#include "platform/engine/scene_checker.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <unordered_map>

#include "platform/engine/assets.h"
#include "platform/engine/field_reader.h"
#include "platform/engine/regular_file.h"
#include "platform/engine/short_text.h"
#include "platform/engine/svg_check.h"

namespace sh {

namespace {

std::string quoted(const std::string& s) {
    return "'" + shortText(s) + "'";
}

// The value of one declared field of a component, as the loader read it into the probe.
class FieldPeek final : public FieldVisitor {
  public:
    explicit FieldPeek(std::string name) : name_(std::move(name)) {}
    // A field of another type leaves both pointers null, so callers see it the same way as one
    // that is not declared.
    void visit(const char* name, FieldRef field) override {
        if (name_ != name) return;
        if (auto* s = std::get_if<std::string*>(&field)) text = *s;
        if (auto* n = std::get_if<int32_t*>(&field)) number = *n;
    }
    // Points at the value the visitor handed over, not at a copy, so it must not outlive the
    // visited component.
    const std::string* text = nullptr;
    const int32_t* number = nullptr;

  private:
    std::string name_;
};

// Every path the fields of a component refer to.
class PathRecorder final : public ReferenceResolver {
  public:
    bool object(const std::string& path, ObjectRef*) override { return note(path); }
    bool component(const std::string& path, const ComponentType&, CompRefBase*) override {
        return note(path);
    }
    std::vector<std::string> paths;

  private:
    // Says yes to every path, so that each reference is recorded; whether the target exists was
    // settled by the loader.
    bool note(const std::string& path) {
        paths.push_back(path);
        return true;
    }
};

// Keeps references to the scene and the context, and byName_ points into the scene's objects, so
// both must outlive the checker and the scene must not change under it.
class Checker {
  public:
    Checker(const SceneDesc& scene, const CheckContext& context)
        : scene_(scene), context_(context) {
        assets_.setRoot(context.assetsRoot);
        forEachObject(scene, [&](const ObjectDesc& o) {
            byName_[o.name].push_back(&o);
            ++byPath_[o.path];
            tags_.insert(o.tag);
        });
    }

    std::vector<SceneError> run(const std::string& file) {
        checkSceneName(file);
        forEachObject(scene_, [&](const ObjectDesc& o) {
            for (const auto& c : o.components) checkComponent(o, c);
        });
        return std::move(faults_);
    }

  private:
    void checkSceneName(const std::string& file) {
        const std::string stem = std::filesystem::path(file).stem().string();
        if (!scene_.name.empty() && scene_.name != stem)
            faults_.push_back({file, "",
                               "\"scene\" is " + quoted(scene_.name) + ", but the file is " +
                                   quoted(stem + ".json") + ", the scene's name"});
    }

    void checkComponent(const ObjectDesc& o, const ComponentDesc& c) {
        const Lookups& need = c.type->lookups;
        const std::string who = c.type->name + " ";
        // The key is the type's name plus the text, so the fault is placed at the first object met
        // with it, and another type with the same need still gets its own report.
        const auto report = [&](const std::string& what) {
            // One report per need, however many components share it.
            if (reported_.insert(who + what).second)
                faults_.push_back({o.file, o.path, who + what});
        };
        for (const auto& n : need.objects) checkObjectLookup(n, report);
        for (const auto& t : need.tags)
            if (!tags_.contains(t))
                report("looks up tag " + quoted(t) + ", which no object of the scene has");
        for (const auto& s : need.scenes)
            if (std::find(context_.sceneNames.begin(), context_.sceneNames.end(), s) ==
                context_.sceneNames.end())
                report("looks up scene " + quoted(s) + ", which the scene list lacks");
        for (const auto& s : need.sceneIndices) checkSceneIndex(s, report);
        if (need.needsMainCamera && !hasMainCamera())
            report(
                "needs the main camera: an active object tagged \"MainCamera\" with an enabled "
                "Camera, which the scene lacks");
        // Only a handler that can be called without an argument counts here; one that takes just a
        // number is reported as if absent.
        for (const auto& h : need.delayedCalls) {
            const Handler* handler = c.type->handler(h);
            if (!handler || !handler->noArg)
                report("calls its own handler " + quoted(h) + " by name, which it does not have");
        }
        // For faults in this component's own field values: they are not thinned out like those
        // above, and the place names the component as well as the object, as in "Room/Lamp:Type".
        const auto local = [&](const std::string& what) {
            faults_.push_back({o.file, o.path + ":" + c.type->name, what});
        };
        for (const auto& f : need.handlerFields) checkHandlerField(c, f, local);
        if (!context_.assetsRoot.empty()) {
            for (const auto& f : need.spriteFields)
                if (const std::string* name = text(c, f); name && !name->empty())
                    checkFile(f, *name, false, local);
            for (const auto& f : need.soundFields)
                if (const std::string* name = text(c, f); name && !name->empty())
                    checkFile(f, *name, true, local);
        }
        // A type may bring a check of its own, which sees the filled probe; the sprite names it
        // hands back go through the same file check as the declared fields.
        if (c.type->check) {
            ComponentCheck own;
            c.type->check(*c.probe, own);
            for (const auto& f : own.faults) local(f);
            if (!context_.assetsRoot.empty())
                for (const auto& name : own.sprites) checkFile("sprite", name, false, local);
        }
        checkSharedPaths(c, local);
    }

    // Without `child` the name alone must pick out one object, so a shared name is a fault: three
    // objects "Door" are reported as such. With `child` the name may repeat, and it is enough that
    // one of them has the component.
    template <class Report>
    void checkObjectLookup(const Lookups::ObjectNeed& n, const Report& report) {
        const auto it = byName_.find(n.name);
        if (it == byName_.end())
            return report("looks up object " + quoted(n.name) + ", which the scene lacks");
        if (!n.child && it->second.size() > 1)
            return report("looks up object " + quoted(n.name) + ", a name " +
                          std::to_string(it->second.size()) + " objects of the scene share");
        const auto lacks = [&](const ObjectDesc* o) { return !hasComponent(*o, n.component); };
        if (!n.component.empty() &&
            (n.child ? std::all_of(it->second.begin(), it->second.end(), lacks)
                     : lacks(it->second.front())))
            report("looks up object " + quoted(n.name) + " with a " + n.component +
                   ", which it lacks");
    }

    template <class Report>
    void checkSceneIndex(const Lookups::SceneIndex& s, const Report& report) {
        const auto& names = context_.sceneNames;
        const std::string index = "scene " + std::to_string(s.index);
        // With 3 scenes the indices 0 to 2 pass and 3 is reported; the range has to be settled
        // before names is indexed below.
        if (s.index < 0 || size_t(s.index) >= names.size())
            return report("loads " + index + ", which the scene list lacks (it has " +
                          std::to_string(names.size()) + ")");
        if (!s.name.empty() && names[size_t(s.index)] != s.name)
            report("loads " + index + " as " + quoted(s.name) + ", but the scene list has " +
                   quoted(names[size_t(s.index)]) + " there");
    }

    template <class Report>
    void checkHandlerField(const ComponentDesc& c, const Lookups::HandlerField& f,
                           const Report& report) {
        // The name comes from the probe, but the target from the file's JSON, since FieldPeek
        // picks out only strings and numbers.
        const std::string* name = text(c, f.field);
        const auto target = c.fields.find(f.targetField);
        // An empty name or no target calls nothing.
        if (!name || name->empty() || target == c.fields.end() || !target->is_string()) return;
        const ObjectDesc* o = findObject(scene_, target->get<std::string>());
        if (!o) return;  // a dangling reference is the loader's fault
        // A number of 0, or no number field, counts as a call without a number: a handler that
        // takes only a number fits when the field holds 5 and not when it holds 0.
        const bool withNumber = numberOf(c, f.numberField) != 0;
        bool any = false;
        bool fits = false;
        for (const auto& other : o->components) {
            const Handler* h = other.type->handler(*name);
            if (!h) continue;
            any = true;
            // One fitting handler on the object is enough, even if another component has one of
            // the same name that does not fit.
            fits = fits || h->noArg || (withNumber && h->intArg);
        }
        const std::string call = f.field + ": " + quoted(*name);
        if (!any)
            report(call + ": no component on " + quoted(o->path) + " has that handler");
        else if (!fits)
            report(call + ": the handler on " + quoted(o->path) + " needs a number, and " +
                   f.numberField + " is 0");
    }

    template <class Report>
    void checkFile(const std::string& field, const std::string& name, bool sound,
                   const Report& report) {
        const char* kind = sound ? "sound" : "sprite";
        if (!isSafeAssetName(name))
            return report(field + ": " + quoted(name) + " is not a valid " + kind + " name");
        if (!sound) {
            std::error_code ec;
            const std::string file = assets_.spriteFile(name);
            if (!std::filesystem::is_regular_file(file, ec))
                report(field + ": sprite " + quoted(name) + " has no file (" + file + ")");
            else if (const std::string& why = pictureProblem(file); !why.empty())
                report(field + ": sprite " + quoted(name) + ": " + file + " " + why);
            return;
        }
        // A sound is looked for in the language's folder first, then in sounds/ itself.
        const std::string missing = assets_.soundsDir() + "/" + shortText(name) + ".wav or .ogg";
        if (context_.languages.empty()) {
            if (assets_.soundFile(name).empty())
                report(field + ": sound " + quoted(name) + " has no file (" + missing + ")");
            return;
        }
        // Every language has to find the sound, and those that do not share one report: with "de"
        // and "fr" lacking it, the text ends in "for de, fr".
        std::string without;
        for (const auto& language : context_.languages)
            if (assets_.soundFile(name, language).empty())
                without += (without.empty() ? "" : ", ") + language;
        if (!without.empty())
            report(field + ": sound " + quoted(name) + " has no file (" + missing + ") for " +
                   without);
    }

    // A reference by path to a path several objects share reaches only the first of them.
    template <class Report>
    void checkSharedPaths(const ComponentDesc& c, const Report& report) {
        if (!c.type->visitFields) return;
        PathRecorder paths;
        FieldReader reader(c.fields, paths);
        // The reader writes into the component it visits, so it gets a fresh one and the probe
        // keeps the values the loader gave it.
        const auto probe = c.type->create();
        c.type->visitFields(*probe, reader);
        for (const auto& p : paths.paths)
            if (const auto it = byPath_.find(p); it != byPath_.end() && it->second > 1)
                report("refers to " + quoted(p) + ", a path " + std::to_string(it->second) +
                       " objects share: only the first is reached");
    }

    // Read once for each file, however many objects show it.
    const std::string& pictureProblem(const std::string& file) {
        // The entry is made empty first and the reason is written straight into it. Later
        // insertions do not move the entries of an unordered_map, so the returned reference stays
        // good for the checker's life.
        const auto [it, fresh] = pictureProblems_.try_emplace(file);
        if (fresh) {
            std::string svg;
            if (!readRegularFile(file, kMaxPictureFile, svg, it->second))
                it->second = "cannot be read: it " + it->second;
            else
                it->second = svgEndProblem(svg);
        }
        return it->second;
    }

    // Null when the type declares no string field of this name. As the probe starts as the type
    // creates it, a default the file does not mention is checked like a written one.
    const std::string* text(const ComponentDesc& c, const std::string& field) const {
        FieldPeek peek(field);
        if (c.type->visitFields) c.type->visitFields(*c.probe, peek);
        return peek.text;
    }

    int32_t numberOf(const ComponentDesc& c, const std::string& field) const {
        if (field.empty()) return 0;
        FieldPeek peek(field);
        if (c.type->visitFields) c.type->visitFields(*c.probe, peek);
        return peek.number ? *peek.number : 0;
    }

    bool hasComponent(const ObjectDesc& o, const std::string& typeName) const {
        const ComponentType* t = context_.registry.find(typeName);
        return std::any_of(o.components.begin(), o.components.end(), [&](const ComponentDesc& c) {
            return t ? t->matches(*c.probe) : c.type->name == typeName;
        });
    }

    // The walk stops at an inactive object, so a camera below it does not count; the tag and the
    // enabled Camera must be on the same object.
    bool hasMainCamera() const {
        const ComponentType* camera = context_.registry.find("Camera");
        bool found = false;
        // Active in the hierarchy: every ancestor active too.
        const std::function<void(const ObjectDesc&)> walk = [&](const ObjectDesc& o) {
            if (found || !o.active) return;
            if (o.tag == "MainCamera")
                for (const auto& c : o.components)
                    if (c.enabled && camera && camera->matches(*c.probe)) found = true;
            for (const auto& ch : o.children) walk(ch);
        };
        for (const auto& r : scene_.roots) walk(r);
        return found;
    }

    const SceneDesc& scene_;
    const CheckContext& context_;
    Assets assets_;
    std::unordered_map<std::string, std::vector<const ObjectDesc*>> byName_;
    std::unordered_map<std::string, int> byPath_;
    std::unordered_map<std::string, std::string> pictureProblems_;  // by file; "" for a sound one
    std::set<std::string> tags_;
    std::set<std::string> reported_;
    std::vector<SceneError> faults_;
};

}  // namespace

// The loader gives a scene only when it found no error, so the checks below never see half-read
// fields.
std::vector<SceneError> checkSceneFile(const std::string& path, const CheckContext& context) {
    SceneLoadResult loaded = parseSceneFile(path, context.registry);
    if (!loaded.scene) return std::move(loaded.errors);
    return Checker(*loaded.scene, context).run(path);
}

}  // namespace sh

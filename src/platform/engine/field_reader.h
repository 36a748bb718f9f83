#pragma once
// Reads a component's declared fields from its JSON object. The same reader checks a scene
// description (references resolved against the description) and fills live components
// (references resolved against built objects).

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/component_type.h"

namespace sh {

class ReferenceResolver {
  public:
    virtual ~ReferenceResolver() = default;
    // Whether an object exists at the path; `out` receives it when resolving for real.
    virtual bool object(const std::string& path, ObjectRef* out) = 0;
    // The first component of the type on the object at the path; false when there is none.
    virtual bool component(const std::string& path, const ComponentType& type,
                           CompRefBase* out) = 0;
};

class FieldReader final : public FieldVisitor {
  public:
    FieldReader(const nlohmann::json& values, ReferenceResolver& resolver)
        : values_(values), resolver_(resolver) {}
    void visit(const char* name, FieldRef field) override;

    // Faults found, each "field: what is wrong".
    std::vector<std::string> errors;
    std::vector<std::string> seen;  // field names declared by the component

  private:
    const nlohmann::json& values_;
    ReferenceResolver& resolver_;
};

}  // namespace sh

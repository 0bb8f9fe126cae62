#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture;

enum class ShaderPropertyType { Color, Vector, Float, Range, Texture, Int };

struct ShaderProperty {
    std::string name;
    ShaderPropertyType type = ShaderPropertyType::Float;
    Vector4 defaultValue;  // x for floats, xyzw for colours and vectors
};

// A shader known by name. The built-in set is registered at start-up; content registers its own.
// Headless, a shader is its interface: passes, properties and render queue.
class Shader : public Object {
public:
    struct Description {
        std::string name;
        int passCount = 1;
        int renderQueue = 2000;
        std::vector<ShaderProperty> properties;
        std::string mainColorProperty;    // what Material::color reads and writes
        std::string mainTextureProperty;  // what Material::mainTexture reads and writes
    };

    explicit Shader(Description description);

    // None when no shader has that name.
    static std::shared_ptr<Shader> Find(const std::string& name);
    // Adds or replaces the shader of that name.
    static std::shared_ptr<Shader> Register(Description description);
    static void Unregister(const std::string& name);

    int passCount() const { return _description.passCount; }
    int renderQueue() const { return _description.renderQueue; }
    bool isSupported() const { return true; }
    int GetPropertyCount() const { return static_cast<int>(_description.properties.size()); }
    const std::vector<ShaderProperty>& properties() const { return _description.properties; }
    const ShaderProperty* FindProperty(const std::string& propertyName) const;
    bool HasProperty(const std::string& propertyName) const { return FindProperty(propertyName) != nullptr; }
    const std::string& mainColorProperty() const { return _description.mainColorProperty; }
    const std::string& mainTextureProperty() const { return _description.mainTextureProperty; }

    // Values every material sees unless it sets its own (headless: stored for readers).
    static void SetGlobalFloat(const std::string& propertyName, float value);
    static void SetGlobalInt(const std::string& propertyName, int value) {
        SetGlobalFloat(propertyName, static_cast<float>(value));
    }
    static void SetGlobalColor(const std::string& propertyName, Color value);
    static void SetGlobalVector(const std::string& propertyName, Vector4 value);
    static void SetGlobalTexture(const std::string& propertyName, std::shared_ptr<Texture> value);
    static void SetGlobalMatrix(const std::string& propertyName, const Matrix4x4& value);
    static float GetGlobalFloat(const std::string& propertyName);
    static int GetGlobalInt(const std::string& propertyName) { return static_cast<int>(GetGlobalFloat(propertyName)); }
    static Color GetGlobalColor(const std::string& propertyName);
    static Vector4 GetGlobalVector(const std::string& propertyName);
    static std::shared_ptr<Texture> GetGlobalTexture(const std::string& propertyName);
    static Matrix4x4 GetGlobalMatrix(const std::string& propertyName);

    // Stable integer id per property name.
    static int PropertyToID(const std::string& propertyName);

    // Back to the built-in shaders and no global values (engine shutdown).
    static void ResetForTests();

private:
    Description _description;
};

}  // namespace engine

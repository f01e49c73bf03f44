#pragma once
// How a surface is drawn: a shader name, named properties (colours, floats, ints, vectors,
// textures), shader keywords, a blend mode and a render queue. Materials are assets shared by
// every renderer that names them; a renderer's own copy is made by Renderer::material().
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Texture2D;

enum class BlendMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

// Queues the front end sorts by: lower draws first.
namespace render_queue {
inline constexpr int kFromShader = -1;
inline constexpr int kGeometry = 2000;
inline constexpr int kAlphaTest = 2450;
inline constexpr int kTransparent = 3000;
inline constexpr int kOverlay = 4000;
}  // namespace render_queue

class Material {
public:
    // The main colour and main texture most shaders read.
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kMainTex = "_MainTex";

    // Starts with kColor opaque white.
    explicit Material(std::string shaderName);

    std::string name;

    const std::string& shader() const { return shader_; }
    void SetShader(std::string shaderName) { shader_ = std::move(shaderName); }

    // Unset properties read as zero (a null texture); NaN values are refused with a warning.
    void SetColor(std::string_view property, const glm::vec4& color);
    glm::vec4 GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetInt(std::string_view property, int value);
    int GetInt(std::string_view property) const;
    void SetVector(std::string_view property, const glm::vec4& value);
    glm::vec4 GetVector(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture);
    std::shared_ptr<Texture2D> GetTexture(std::string_view property) const;
    // Any kind of property by that name.
    bool HasProperty(std::string_view property) const;

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::set<std::string, std::less<>>& keywords() const { return keywords_; }

    BlendMode blendMode() const { return blendMode_; }
    void SetBlendMode(BlendMode mode) { blendMode_ = mode; }

    // render_queue::kFromShader means the blend mode's usual queue.
    void SetRenderQueue(int queue) { renderQueue_ = queue; }
    int rawRenderQueue() const { return renderQueue_; }
    // The queue the front end sorts by, with kFromShader resolved.
    int renderQueue() const;

    // Every property of the other material (shader, values, keywords, blend mode, queue) but
    // not its name.
    void CopyPropertiesFrom(const Material& other);

    const std::map<std::string, glm::vec4, std::less<>>& colors() const { return colors_; }
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
    const std::map<std::string, int, std::less<>>& ints() const { return ints_; }
    const std::map<std::string, glm::vec4, std::less<>>& vectors() const { return vectors_; }
    const std::map<std::string, std::shared_ptr<Texture2D>, std::less<>>& textures() const {
        return textures_;
    }

private:
    std::string shader_;
    std::map<std::string, glm::vec4, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, glm::vec4, std::less<>> vectors_;
    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures_;
    std::set<std::string, std::less<>> keywords_;
    BlendMode blendMode_ = BlendMode::Opaque;
    int renderQueue_ = render_queue::kFromShader;
};

}  // namespace engine

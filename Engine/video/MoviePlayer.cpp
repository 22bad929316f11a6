#include "Engine/video/MoviePlayer.h"

#include <limits>

#include "Engine/audio/AudioSource.h"
#include "Engine/core/Log.h"
#include "Engine/core/Resources.h"
#include "Engine/core/System.h"
#include "Engine/core/Time.h"
#include "Engine/input/Input.h"
#include "Engine/render/Gl.h"
#include "Engine/render/Screen.h"
#include "Engine/render/ShaderProgram.h"
#include "Engine/render/Texture.h"
#include "Engine/scene/Node.h"
#include "Engine/video/MovieDecoder.h"

namespace Engine {
namespace {

// One triangle that covers the screen; `fit` is the share of it that the picture takes.
constexpr std::string_view kVertexShader = R"(
uniform vec2 fit;
out vec2 uv;
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    uv = corner / fit * vec2(0.5, -0.5) + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
})";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
uniform vec4 background;
in vec2 uv;
out vec4 color;
void main() {
    color = uv == clamp(uv, 0.0, 1.0) ? texture(picture, uv) : background;
})";

bool WasTouched() {
    return std::ranges::any_of(System<Input>().Pointers(),
                               [](const Pointer& pointer) { return pointer.phase == Pointer::Phase::Began; });
}

}  // namespace

struct MoviePlayer::Canvas {
    explicit Canvas(glm::ivec2 size) : texture(size, nullptr, {}) {}

    ShaderProgram shader{kVertexShader, kFragmentShader};
    Texture texture;
};

Ref<MoviePlayer> MoviePlayer::Play(std::string_view fileName, Color background) {
    const auto file = Resources::FindFile("Movie/" + std::string(fileName.substr(0, fileName.rfind('.'))), ".mp4");
    if (!file) {
        Log::Error("The movie {} is missing", fileName);
        return nullptr;
    }
    if (!System<MovieCodec>().open) return nullptr;
    auto* player = Node::Create("Movie")->AddComponent<MoviePlayer>(std::string(fileName), background);
    StartRoutine(player, player->Run(*file));
    return player->IsAlive() ? player : nullptr;
}

MoviePlayer::MoviePlayer(std::string fileName, Color background)
    : m_fileName(std::move(fileName)), m_background(background) {
    depth = std::numeric_limits<float>::max();
}

MoviePlayer::~MoviePlayer() = default;

Routine MoviePlayer::Run(std::string file) {
    try {
        Open(file);
        const double start = Time::PreciseNow();
        while (CatchUp(Time::PreciseNow() - start) && !WasTouched()) co_await NextFrame();
    } catch (const std::runtime_error& error) {
        Log::Error("The movie {} is broken: {}", m_fileName, error.what());
    }
    Destroy(&GetNode());
}

void MoviePlayer::Open(const std::string& file) {
    m_decoder = System<MovieCodec>().open(file);
    auto* speaker = GetNode().AddComponent<AudioSource>();
    speaker->priority = 0;
    speaker->spread = 360;
    speaker->minDistance = std::numeric_limits<float>::max();
    speaker->PlayOneShot(m_decoder->SoundTrack());
}

bool MoviePlayer::CatchUp(double seconds) {
    while (m_decoder->PictureEnd() <= seconds) {
        if (!m_decoder->NextPicture(m_picture)) return false;
        m_pictureIsNew = true;
    }
    return true;
}

void MoviePlayer::Draw() {
    if (!m_canvas || m_canvas->texture.Size() != m_picture.size) m_canvas = std::make_unique<Canvas>(m_picture.size);
    if (std::exchange(m_pictureIsNew, false)) m_canvas->texture.Write({0, 0}, m_picture.size, m_picture.pixels.data());

    const Vec2 share = Vec2(m_picture.size) / Vec2(System<Screen>().Size());
    m_canvas->shader.Use();
    m_canvas->shader.Set("fit", share / std::max(share.x, share.y));
    m_canvas->shader.Set("background", m_background);
    m_canvas->texture.Bind();
    for (const GLenum feature : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE}) glDisable(feature);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace Engine

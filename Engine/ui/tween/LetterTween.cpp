#include "Engine/ui/tween/LetterTween.h"

#include <algorithm>

#include "Engine/core/Json.h"
#include "Engine/scene/Node.h"

namespace Engine {

LetterTween::Settings LetterTween::Settings::Read(const Json& json) {
    Settings settings;
    settings.timing = json.As<Timing>();
    json.Read("offset", settings.from.offset);
    json.Read("scale", settings.from.scale);
    json.Read("alpha", settings.from.alpha);
    json.Read("overlap", settings.overlap);
    if (settings.overlap <= 0 || settings.overlap > 1) json.Fail("overlap lies above 0 and up to 1");
    return settings;
}

void LetterTween::Show(float progress) {
    Label* label = GetNode().GetComponent<Label>();
    if (!label) return;
    label->letterPoses.clear();
    if (progress >= 1) return;

    const int count = label->Layout().letterCount;
    const float stagger = (1 - m_overlap) / static_cast<float>(std::max(1, count - 1));
    for (int letter = 0; letter < count; ++letter) {
        const float own = std::clamp((progress - static_cast<float>(letter) * stagger) / m_overlap, 0.0F, 1.0F);
        const float eased = Evaluate(ease, own);
        label->letterPoses.push_back({m_from.offset * (1 - eased), glm::mix(m_from.scale, 1.0F, eased),
                                      glm::mix(m_from.alpha, 1.0F, Evaluate(Ease::Out, own))});
    }
}

}  // namespace Engine

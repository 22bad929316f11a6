// What a unit shows on its materials: its team, the flash of a hit, its dissolving, and the masks of what affects it.

#include "Script/units/Unit.h"
#include "Engine/animation/Animation.h"
#include "Engine/core/Time.h"

namespace VOzizevode {
namespace {

constexpr float kFlashSeconds = 0.2F;
constexpr Color kDeathColor(1, 0, 0, 1);
constexpr Color kLeavingColor(0, 0, 1, 1);
constexpr Color kAvatarRing(1, 0.73F, 0.23F, 1);
constexpr Color kFriendRing(0.36F, 0.82F, 0.42F, 1);
constexpr Color kEnemyRing(0.94F, 0.34F, 0.29F, 1);

Color RingColor(const Unit& unit) {
    // The order decides: an NPC gets the zero colour whatever its team, and the avatar its own
    // ring before teams are compared.
    if (unit.IsNpc()) return Color(0);
    return unit.IsAvatar() ? kAvatarRing : unit.TeamType() == eTeamType::PLAYER ? kFriendRing : kEnemyRing;
}

bool IsMaskName(std::string_view name) {
    return !name.empty() && name != "0";
}

}  // namespace

// Called by `BuildBody` for each new body. Both routines walk through `BodyMaterials`, so they are
// stopped before the list is emptied and filled again.
void Unit::MaterialSetting() {
    m_hitFlash.Stop();
    DissolveCoroutin.Stop();
    BodyMaterials.clear();
    MaskAni.clear();
    for (Model* model : Root()->GetComponentsInChildren<Model>(true)) {
        BodyMaterials.emplace_back(model);
        model->SetTeamColor(RingColor(*this));
    }
    // The mask order survives a change of body, so the newest mask is shown on the new models.
    // `MaskAni` is empty by now, which makes `EnableShaderMask` add new players.
    EnableShaderMask(GetLastShaderMaskAniName());
}

void Unit::SetOnMaterials(std::string_view property, float value) {
    for (Model* model : BodyMaterials) {
        // The list holds `Ref`s, and a model may be gone while its entry remains.
        if (model) model->material.SetFloat(property, value);
    }
}

void Unit::SetHitShader() {
    // An older routine would switch the new flash off too early. With hits at 0 and 0.15 seconds,
    // it would end the second flash at 0.2 instead of 0.35.
    m_hitFlash.Stop();
    m_hitFlash = StartRoutine(this, CoHitShader());
}

Routine Unit::CoHitShader() {
    SetOnMaterials(Property::kDamageOnOff, 1);
    co_await Seconds(kFlashSeconds);
    ResetHitShader();
}

void Unit::ResetHitShader() {
    SetOnMaterials(Property::kDamageOnOff, 0);
}

void Unit::SetDissolveShader(Color color) {
    // Two dissolves running together would both write the same property, so a new one replaces the
    // old.
    DissolveCoroutin.Stop();
    DissolveCoroutin = StartRoutine(this, CoDissolve(color));
}

/// Takes a second.
Routine Unit::CoDissolve(Color color) {
    for (Model* model : BodyMaterials) {
        if (model) model->material.SetColor(Property::kDissolveColor, color);
    }
    for (float gone = 0;;) {
        gone = std::min(gone + Time::Delta(), 1.0F);
        SetOnMaterials(Property::kDissolve, gone);
        // The exact comparison works because `std::min` hands back 1.0F itself once the sum
        // reaches it. With frames of 0.4 seconds the values are 0.4, 0.8 and 1.
        if (gone == 1) co_return;
        co_await NextFrame();
    }
}

void Unit::ResetDissolveShader() {
    // Without the stop, a running dissolve would write its own value over this one in the next
    // frame.
    DissolveCoroutin.Stop();
    SetOnMaterials(Property::kDissolve, 0);
}

void Unit::SetDissolveComplete() {
    DissolveCoroutin.Stop();
    SetOnMaterials(Property::kDissolve, 1);
}

void Unit::Die() {
    SetDissolveShader(kDeathColor);
}

void Unit::Disappear() {
    ClearCondition();
    SetDissolveShader(kLeavingColor);
}

void Unit::PushShaderMask(int id, std::string_view aniName) {
    if (!IsMaskName(aniName)) return;
    SetShaderMaskOrder(id, aniName);
    EnableShaderMask(aniName);
}

// The steps build on each other. Disabling switches the mask property off for the whole body, even
// if another source's mask is in front, and the last line switches it on again for whichever mask
// is now newest. With A pushed by 1 and B by 2, popping 2 brings A back, while popping 1 leaves B
// showing.
void Unit::PopShaderMask(int id, std::string_view aniName) {
    DisableShaderMask(aniName);
    RemoveShaderMaskOrder(id);
    EnableShaderMask(GetLastShaderMaskAniName());
}

void Unit::SetShaderMaskOrder(int id, std::string_view aniName) {
    // Keeps one entry for each id. A source that pushes again moves to the end and so to the front
    // of what is shown.
    RemoveShaderMaskOrder(id);
    lst_ShaderMaskOrder.push_back({id, std::string(aniName)});
}

void Unit::RemoveShaderMaskOrder(int id) {
    std::erase_if(lst_ShaderMaskOrder, [id](const ShaderMaskOrder& order) { return order.id == id; });
}

std::string Unit::GetLastShaderMaskAniName() const {
    return lst_ShaderMaskOrder.empty() ? "" : lst_ShaderMaskOrder.back().aniName;
}

void Unit::ClearShaderMaskOrder() {
    lst_ShaderMaskOrder.clear();
    SetOnMaterials(Property::kMaskOnOff, 0);
    for (Animation* player : MaskAni) {
        // The players stay in `MaskAni` after being stopped, ready for the next mask on the same
        // body.
        if (!player) continue;
        player->Stop();
        player->defaultClip.clear();
    }
}

/// Most units never wear a mask, so the components that play them are added for the first.
void Unit::AddMaskPlayers() {
    for (Model* model : BodyMaterials) {
        if (model) MaskAni.emplace_back(model->GetNode().AddComponent<Animation>());
    }
}

void Unit::EnableShaderMask(std::string_view aniName) {
    if (!IsMaskName(aniName)) return;
    SetOnMaterials(Property::kMaskOnOff, 1);
    std::optional<AnimationClip> clip = AnimationClip::Load("Prefabs/Animation/Mask/" + std::string(aniName));
    if (!clip) return;
    clip->wrapMode = WrapMode::Loop;
    if (MaskAni.empty()) AddMaskPlayers();
    for (Animation* player : MaskAni) {
        // A player that already runs this clip is left alone, so a mask does not jump back to its
        // start when it is enabled again.
        if (!player || player->IsPlaying(aniName)) continue;
        player->AddClip(*clip, aniName);
        player->defaultClip = aniName;
        player->Play();
    }
}

void Unit::DisableShaderMask(std::string_view aniName) {
    if (!IsMaskName(aniName)) return;
    SetOnMaterials(Property::kMaskOnOff, 0);
    for (Animation* player : MaskAni) {
        if (!player) continue;
        // Only the clip being removed is cleared as default; one that belongs to another mask
        // stays.
        if (player->defaultClip == aniName) player->defaultClip.clear();
        player->RemoveClip(aniName);
    }
}

}  // namespace VOzizevode

// What lies over the field and follows it: health and shield bars, damage numbers, and the labels of drops.

#include <algorithm>

#include "Engine/render/Camera.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/Panel.h"
#include "Engine/ui/Sprite.h"
#include "Engine/ui/UiCamera.h"
#include "Engine/ui/controls/ProgressBar.h"
#include "Engine/ui/tween/Tweens.h"
#include "Script/UI/SignalColors.h"
#include "Script/UI/hud/UI_InGame.h"
#include "Script/framework/camera/CameraMgr.h"
#include "Script/framework/resources/ResourceMgr.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/units/PlayerMgr.h"
#include "Script/units/kinds/MyAvatar.h"

namespace VOzizevode {
namespace {

// Offsets in field space, added to the position of the unit or drop before it is projected to the
// screen.
constexpr Vec3 kBarOffset{0, -0.5F, 0};
constexpr Vec3 kDropLabelOffset{0, 1.5F, 0};
// A fixed height on the field and not an offset: AddDamgeUI puts it in place of the unit's own y.
constexpr float kDamageHeight = 1.5F;
constexpr Vec3 kVarurBarScale{0.5F, 0.5F, 1};

/// Spawns an overlay beneath the `present` ones of its kind.
Panel* SpawnOverlay(std::string_view path, Node* pivot, std::size_t present) {
    const Node* overlay = pivot ? ResourceMgr::Instance().SpawnGameObject(path, pivot) : nullptr;
    Panel* panel = overlay ? overlay->GetComponent<Panel>() : nullptr;
    // Each further overlay lies one deeper: with three present, the next gets the prefab's depth
    // minus 3.
    if (panel) panel->depth -= static_cast<int>(present);
    return panel;
}

// Looks below the bar's Hp node, so HP must be set first. Nothing is checked on the way, so the
// named child and its widget have to exist in the prefab. The name may be a path, as in
// img_Hp/Sheen.
template <class Widget>
Widget& PartOf(const UI_HPInfo& bar, std::string_view name) {
    return *bar.HP->GetNode().Find(name)->GetComponent<Widget>();
}

void ShowVarurLevel(const UI_HPInfo& bar, const Unit& unit) {
    auto& level = PartOf<Label>(bar, "txt_Level");
    auto& badge = PartOf<Sprite>(bar, "img_Level");
    // The scale goes on the root, so the gauge, the text and the badge shrink together.
    bar.OBJ->SetLocalScale(kVarurBarScale);
    level.SetText(std::to_string(unit.GetUnitInfo().Lv));
    if (unit.TeamType() == eTeamType::ENEMY) badge.SetSpriteName("Epic_Color_Botton");
    level.GetNode().SetActive(true);
    badge.GetNode().SetActive(true);
}

// An unknown id, or a bar whose unit is gone, changes nothing. Health and shield bars share this
// and differ in the pair of stats they pass.
void Refill(const std::map<int, UI_HPInfo>& bars, int id, eStatAttr amount, eStatAttr maximum) {
    const auto found = bars.find(id);
    if (found == bars.end() || !found->second.Entity) return;
    const UI_HPInfo& bar = found->second;
    const int left = bar.Entity->GetStatus().GetStat_Int(eStatusType::CURRENT, amount);
    const int full = bar.Entity->GetStatus().GetStat_Int(eStatusType::CURRENT, maximum);
    // A maximum of 0 shows an empty gauge instead of dividing by it.
    bar.HP->SetValue(full > 0 ? static_cast<float>(left) / static_cast<float>(full) : 0);
    // The text is kept up to date just for bars that show it, as chosen when AddBar made them.
    if (bar.HpValue->GetNode().IsActiveSelf()) bar.HpValue->SetText(fmt::format("{}/{}", left, full));
}

void Remove(std::map<int, UI_HPInfo>& bars, int id) {
    // The entry leaves the map before its widgets are destroyed, and an unknown id yields an empty
    // handle that is skipped.
    if (auto removed = bars.extract(id)) removed.mapped().Destroy();
}

// A type other than these two keeps the colour and scales the label already has. The restart comes
// last so that the tween runs with the new scales.
void StyleDamage(Label& number, ScaleTween& swell, eDamageType type) {
    const auto style = [&](Color color, float from, float to) {
        number.color = color;
        swell.from = Vec3(from);
        swell.to = Vec3(to);
    };
    if (type == eDamageType::NORAML) style(kWhite, 0.5F, 1.2F);
    if (type == eDamageType::CRITICAL) style(kSignalRed, 1, 1.7F);
    swell.Restart();
}

Color GradeTint(int grade) {
    constexpr std::array<Vec3, 4> kTints{{{150, 150, 150}, {0, 110, 192}, {102, 15, 130}, {195, 89, 0}}};
    // Grades count from 1, hence the shift: grade 2 takes the second row, (0, 110, 192), which
    // becomes about (0, 0.43, 0.75). A grade outside 1 to 4 is white.
    return grade >= 1 && grade <= std::ssize(kTints) ? Color(kTints[grade - 1] / 255.0F, 1) : kWhite;
}

}  // namespace

void UI_InGame::BindOverlays() {
    _uiCamera = UIROOT()->GetComponentInParent<UiCamera>();
    _hpInfoPivot = &NodeAt("Camera/Center/HP_Info");
    _dropInfoPivot = &NodeAt("Camera/Center/Drop_Info");
}

// Goes from the field to the viewport of the field camera, and from there into the world of the UI
// camera. Without either camera the widget stays where it is.
void UI_InGame::UpdateUIPosition(Node& _targetObject, Vec3 _targetPos) const {
    const BaseCamera* field = CameraMgr::Instance().GetActiveCamera();
    if (!_uiCamera || !field || !field->IsValid()) return;
    _targetObject.SetPosition(_uiCamera->ViewportToWorld(field->GetCameraComp()->WorldToViewportPoint(_targetPos)));
    // The position is rounded in local units, so 10.6 becomes 11, and the depth left over from the
    // projection is dropped.
    _targetObject.SetLocalPosition({glm::round(Vec2(_targetObject.LocalPosition())), 0});
}

void UI_InGame::ServantInfoProcess() {
    if (_dicHPInfo.empty()) return;
    for (const Bars* bars : {&_dicHPInfo, &_dicShieldHPInfo}) {
        for (const auto& [id, bar] : *bars) {
            const Node* body = bar.Entity ? bar.Entity->RootTransform() : nullptr;
            if (!body) continue;
            // AddBar leaves the bar inactive. It is switched on here, in the same pass that places
            // it, so it is not seen at its spawn point.
            bar.OBJ->SetActive(true);
            UpdateUIPosition(*bar.OBJ, body->Position() + kBarOffset);
        }
    }
    for (const UI_DropItemInfo& label : _listDropItem) {
        if (label.dropObj) UpdateUIPosition(*label.OBJ, label.dropObj->Position() + kDropLabelOffset);
    }
}

// Returns null for a null unit, for a second bar of the same kind and for a failed spawn. Callers
// take null as the sign to do no styling.
UI_HPInfo* UI_InGame::AddBar(Bars& bars, Unit* unit, bool showValue) {
    if (!unit || bars.contains(unit->ID())) return nullptr;
    Panel* body = SpawnOverlay("Prefabs/UI/ETC/HPInfo", _hpInfoPivot, bars.size());
    if (!body) return nullptr;

    // The entry is made after the spawn has succeeded, so the map holds no bar without widgets.
    // The pointer returned below stays valid until this entry is removed, since a std::map does
    // not move its elements.
    UI_HPInfo& bar = bars[unit->ID()];
    bar.Body = body;
    bar.OBJ = &body->GetNode();
    bar.Entity = unit;
    bar.HP = bar.OBJ->Find("Hp")->GetComponent<ProgressBar>();
    // PartOf searches from HP, so this has to follow the line that sets it.
    bar.HpValue = &PartOf<Label>(bar, "txt_HpValue");
    bar.HpValue->GetNode().SetActive(showValue);
    bar.OBJ->SetActive(false);  // Until it is first placed: the unit may not stand anywhere yet.
    return &bar;
}

void UI_InGame::AddHPInfoUI(Unit* _unit, bool _showHpValue) {
    const UI_HPInfo* bar = AddBar(_dicHPInfo, _unit, _showHpValue);
    if (!bar) return;
    if (_unit->TeamType() == eTeamType::ENEMY) PartOf<Sprite>(*bar, "img_Hp").SetSpriteName("LifeGauge_Red_bar");
    const CHARACTER_TYPE kind = _unit->GetUnitInfo().CHARACTER_TYPE;
    // Both kinds of varur get the smaller bar with a level badge, while other units keep the plain
    // one.
    if (kind == CHARACTER_TYPE::VARUR || kind == CHARACTER_TYPE::ENEMY_VARUR) ShowVarurLevel(*bar, *_unit);
}

void UI_InGame::ChangeHPInfoUI(int ID) {
    Refill(_dicHPInfo, ID, eStatAttr::HP, eStatAttr::MAX_HP);
}

void UI_InGame::RemoveHPInfoUI(int ID) {
    Remove(_dicHPInfo, ID);
}

void UI_InGame::ClearHPInfo(bool AvaterCh) {
    // Without an avatar there is nothing to keep, and every bar goes even when AvaterCh is true.
    const MyAvatar* kept = AvaterCh ? PlayerMgr::Instance().Avatar() : nullptr;
    for (Bars* bars : {&_dicHPInfo, &_dicShieldHPInfo}) {
        for (auto next = bars->begin(); next != bars->end();) {
            // The iterator steps on before Remove erases the entry, because erasing makes
            // iterators to that entry invalid.
            const int id = (next++)->first;
            if (!kept || id != kept->ID()) Remove(*bars, id);
        }
    }
}

void UI_InGame::AddShieldHPInfoUI(Unit* _unit, bool _showHpValue) {
    const UI_HPInfo* bar = AddBar(_dicShieldHPInfo, _unit, _showHpValue);
    if (!bar) return;
    auto& fill = PartOf<Sprite>(*bar, "img_Hp");
    fill.SetSpriteName("LifeGauge_Highlight_bar");
    fill.color = kSignalBlue;
    // Under that tint no shading is left, so a sheen lies over the fill and shrinks with it.
    const Ref<Sprite> sheen = &PartOf<Sprite>(*bar, "img_Hp/Sheen");
    sheen->GetNode().SetActive(true);
    // The handler holds its own references to the sheen and the gauge. Capturing the bar pointer
    // would leave it dangling once the map entry is removed.
    bar->HP->onChange.Add(sheen.Get(), [sheen, gauge = bar->HP] { sheen->fillAmount = gauge->Value(); });
    PartOf<Sprite>(*bar, "Shield").GetNode().SetActive(true);
    // The avatar's health gauge gives way to its shield bar, and RemoveShieldHPInfoUI brings it
    // back.
    ShowAvatarHealth(_unit, false);
}

void UI_InGame::ChangeShieldHPInfoUI(int ID) {
    Refill(_dicShieldHPInfo, ID, eStatAttr::SHILED_HP, eStatAttr::SHILED_MAX_HP);
}

void UI_InGame::RemoveShieldHPInfoUI(int ID) {
    Remove(_dicShieldHPInfo, ID);
    // This also runs when there was no shield bar. An id that yields no player, or one that is not
    // the avatar, is turned away by ShowAvatarHealth.
    ShowAvatarHealth(PlayerMgr::Instance().GetPlayer(ID), true);
}

// Switches the Hp node and not the root of the bar, because ServantInfoProcess activates the root
// again on each pass and would undo the hiding.
void UI_InGame::ShowAvatarHealth(const Unit* unit, bool show) {
    if (!unit || !unit->IsAvatar()) return;
    if (const auto bar = _dicHPInfo.find(unit->ID()); bar != _dicHPInfo.end())
        bar->second.HP->GetNode().SetActive(show);
}

void UI_InGame::AddDamgeUI(const Unit* _unit, const DamageInfo& _damage) {
    Panel* panel = _unit && _hpInfoPivot ? SpawnOverlay("Prefabs/UI/ETC/Damage", _hpInfoPivot->Parent(), 0) : nullptr;
    if (!panel) return;
    // Replaces the prefab's depth with one that grows with the number of health bars: six bars
    // give 12.
    panel->depth = 2 * static_cast<int>(_dicHPInfo.size());
    Node& overlay = panel->GetNode();
    const Vec3 ground = _unit->GetPosition();
    // The number is placed once and does not follow the unit, as ServantInfoProcess does not visit
    // _dicDamage.
    UpdateUIPosition(overlay, {ground.x, kDamageHeight, ground.z});

    auto& number = *overlay.GetComponentInChildren<Label>();
    auto& swell = *overlay.GetComponentInChildren<ScaleTween>();
    // Damage of exactly 0 reads MISS. The format drops trailing zeros, so 120.0 reads 120 and
    // 12.50 reads 12.5.
    number.SetText(_damage.damageValue == 0 ? "MISS" : fmt::format("{:.7g}", _damage.damageValue));
    StyleDamage(number, swell, _damage.damageType);

    const int index = DamageUIIndex++;
    _dicDamage[index] = &overlay;
    // The message comes after the tween's duration and carries the index that RemoveDamageUI
    // takes. ResetUI does not restart the counter, so an index still under way after a reset
    // matches no newer number.
    SceneMgr::Instance().SendDelaySceneEvent(swell.duration, SceneMsgID::UI_UNIT_DAMAGE_EMD, index);
}

void UI_InGame::RemoveDamageUI(int _id) {
    if (const auto removed = _dicDamage.extract(_id)) Engine::Destroy(removed.mapped());
}

void UI_InGame::AddDropInfoUI(const DropNameInfo& _info) {
    Panel* body = SpawnOverlay("Prefabs/UI/ETC/DropItemInfo", _dropInfoPivot, _listDropItem.size());
    if (!body) return;
    Node& overlay = body->GetNode();
    overlay.GetComponentInChildren<Label>()->SetText(_info.name);
    overlay.GetComponentInChildren<Sprite>()->color = GradeTint(_info.grade);
    // Placing the label at once saves it from waiting at its spawn point for the next layout pass.
    if (_info.dropObj) UpdateUIPosition(overlay, _info.dropObj->Position() + kDropLabelOffset);
    _listDropItem.push_back({.Body = body, .OBJ = &overlay, .dropObj = _info.dropObj, .idx = _info.dropUnitIdx});
}

void UI_InGame::RemoveDropItemInfo(int idx) {
    // Searching from the back finds the latest label when several share an idx, and just that one
    // is removed.
    const auto newest = std::ranges::find(_listDropItem.rbegin(), _listDropItem.rend(), idx, &UI_DropItemInfo::idx);
    if (newest == _listDropItem.rend()) return;
    newest->Destroy();
    // The base of a reverse iterator lies one past its element, so it is advanced first. For the
    // element at position 2 the base would be 3, and after the step it is 2.
    _listDropItem.erase(std::next(newest).base());
}

void UI_InGame::ClearDropItemInfo() {
    // The member is emptied before the first label is destroyed, so it does not hold labels that
    // are already gone.
    for (UI_DropItemInfo& label : std::exchange(_listDropItem, {})) label.Destroy();
}

void UI_InGame::ResetUI() {
    // False includes the avatar's bars, since nothing is to stay on the field.
    ClearHPInfo(false);
    for (const auto& [index, number] : std::exchange(_dicDamage, {})) Engine::Destroy(number);
    ClearDropItemInfo();
}

}  // namespace VOzizevode

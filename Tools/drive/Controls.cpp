/*
 * Finds interface nodes by name and works out whether they show, whether a press reaches them and
 * what is wrong with them. Names are resolved by `Find`, whose order matters because several
 * callers take only the first match. Questions about the picture go through a `DrawOrder` built
 * from the main `UiCamera`'s node, whose items carry the clip and tint they are drawn with. It is
 * built afresh in each call, since the interface may change between frames. Without a main camera
 * `Root` throws, while `Find` just returns nothing.
 */
#include "Tools/drive/Controls.h"

#include <fmt/core.h>

#include <optional>

#include "Engine/scene/Node.h"
#include "Engine/ui/DrawOrder.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/Picture.h"
#include "Engine/ui/Sprite.h"
#include "Engine/ui/UiCamera.h"
#include "Engine/ui/UiSpace.h"
#include "Engine/ui/controls/Button.h"
#include "Engine/ui/controls/ScrollView.h"
#include "Engine/ui/layout/Bounds.h"
#include "Engine/ui/layout/Box.h"
#include "Tools/drive/Arguments.h"

namespace Drive::Controls {

using namespace Engine;

namespace {

/// Where a control is tried, as shares of its visible part: the middle first.
constexpr float kProbes[] = {0.5F, 0.25F, 0.75F, 0.05F, 0.95F};

const Node& Root() {
    if (!UiCamera::Main()) throw Failure("there is no interface");
    return UiCamera::Main()->GetNode();
}

// Matches from the right: the last part must be the node's own name, the rest must fit some node
// above it. Levels may be skipped, so "A/C" fits a C under B under A. Each ancestor is tried in
// turn, so a nearer one that fits only in part does not end the search.
bool AnswersTo(const Node& node, std::string_view control) {
    const std::size_t slash = control.rfind('/');
    if (node.name != control.substr(slash + 1)) return false;
    if (slash == std::string_view::npos) return true;
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        if (AnswersTo(*above, control.substr(0, slash))) return true;
    }
    return false;
}

void Collect(const Node& node, std::string_view control, std::vector<const Node*>& found) {
    if (AnswersTo(node, control)) found.push_back(&node);
    for (const Node* child : node.Children()) Collect(*child, control, found);
}

Rect InWorld(const Node& node, const Rect& area) {
    // Gives an upright rectangle around the transformed area, so for a rotated node it is larger
    // than the node itself.
    return Affine::Of(node.WorldMatrix()).Bounds(area);
}

/// The part of the world that an item is seen in; a model or particles count as a point.
Rect VisiblePart(const DrawOrder::Item& item) {
    const Node& node = item.component->GetNode();
    // A node scaled to zero width shows nothing, and must not reach the case below that counts an
    // empty area as a point.
    if (Affine::Of(node.WorldMatrix()).Scale().x == 0) return {};
    const Rect area = AreaOf(node);
    return InWorld(node, area.IsEmpty() ? Rect::Around(Vec2(0), Vec2(0)) : area).Intersected(item.context.clip);
}

std::vector<const Node*> FindOrFail(std::string_view control) {
    auto found = Find(control);
    if (found.empty()) throw Failure(fmt::format("there is no control {}", control));
    return found;
}

/// Returns the point of the world that reaches the node, or else sets `obstacle`.
std::optional<Vec2> TryToReach(const Node& node, const DrawOrder& order, std::string& obstacle) {
    const TouchArea* target = node.GetComponentInChildren<TouchArea>();
    // Lets a script name something inside a button, such as its label: the press is then aimed at
    // the button above.
    if (!target) target = node.GetComponentInParent<Button>();
    const auto item = std::ranges::find(order.Items(), target, &DrawOrder::Item::component);
    // Hidden is reported ahead of having no touch area. The lookup above may have run with a null
    // target, but its result is not used before this check has passed.
    if (!node.IsActiveInHierarchy() || !target) {
        obstacle = node.IsActiveInHierarchy() ? "takes no touches" : "is hidden";
        return std::nullopt;
    }
    // Stands as the reason unless a probe below hits something else: for a target that is not
    // drawn, one clipped away to nothing, and one where no probe hits anything.
    obstacle = "is off screen";
    if (item == order.Items().end()) return std::nullopt;
    const Rect part = InWorld(target->GetNode(), target->Area()).Intersected(item->context.clip);
    if (part.Size().x <= 0 || part.Size().y <= 0) return std::nullopt;

    // Goes through up to 25 points, row by row from the middle. For a part from x = 100 to 300 the
    // first row tries 200, 150, 250, 110 and 290, so a control that is covered in the middle can
    // still be pressed near its edge.
    for (const float y : kProbes) {
        for (const float x : kProbes) {
            const Vec2 point = glm::mix(part.min, part.max, Vec2(x, y));
            const TouchArea* hit = order.HitTest(point);
            // The hit must be the target itself; another touch area in front counts as a cover,
            // even one inside the same control.
            if (hit == target) return point;
            if (hit) obstacle = "is covered by " + hit->GetNode().Path();
        }
    }
    return std::nullopt;
}

std::optional<std::string> LabelFault(const Label& label, const DrawOrder::Context& context) {
    const Node& node = label.GetNode();
    if (label.Layout().lacksGlyphs) return fmt::format("lacks a glyph for \"{}\"", label.Text());
    // Without a box nothing holds a text back, and it may run over the screen's edge.
    const Rect text = InWorld(node, label.TextArea());
    // Only text that lies across the edge counts. Text wholly outside the screen is passed over,
    // as is text under a clip, where being cut is expected.
    const bool spills =
        !node.GetComponent<Box>() && !context.isClipped && text.Overlaps(context.clip) && !context.clip.Contains(text);
    if (label.Layout().isCutOff || spills) return fmt::format("is cut off: \"{}\"", label.Text());
    return std::nullopt;
}

std::optional<std::string> FaultOf(const DrawOrder::Item& item) {
    const Node& node = item.component->GetNode();
    if (const auto* label = dynamic_cast<const Label*>(item.component)) return LabelFault(*label, item.context);
    if (const auto* sprite = dynamic_cast<const Sprite*>(item.component); sprite && sprite->IsMissing()) {
        return "lacks the sprite " + sprite->SpriteName();
    }
    if (const auto* picture = dynamic_cast<const Picture*>(item.component); picture && picture->IsMissing()) {
        return "lacks the texture " + picture->TexturePath();
    }
    // Buttons in a scroll view are exempt, since scrolling can bring them in. For the rest the
    // node's position alone decides, so a button that sticks out with its position inside is no
    // fault.
    if (dynamic_cast<const Button*>(item.component) && !node.GetComponentInParent<ScrollView>() &&
        !UiSpace::WorldArea().Contains(Vec2(node.Position()))) {
        return "is off screen";
    }
    return std::nullopt;
}

}  // namespace

std::vector<const Node*> Find(std::string_view control) {
    std::vector<const Node*> found;
    if (!UiCamera::Main()) return found;
    const auto trees = Root().Children();
    // Goes through the root's children from last to first, which puts the trees added later in
    // front.
    for (auto tree = trees.rbegin(); tree != trees.rend(); ++tree) Collect(**tree, control, found);
    // Moves active nodes to the front without disturbing that order: a hidden match in the newest
    // popup comes after a shown one in an older tree.
    std::ranges::stable_partition(found, &Node::IsActiveInHierarchy);
    return found;
}

std::vector<Vec2> ReachableButtons() {
    const DrawOrder order(Root());
    std::vector<Vec2> pixels;
    std::string obstacle;
    for (const DrawOrder::Item& item : order.Items()) {
        if (!dynamic_cast<const Button*>(item.component) || !item.component->IsEnabled()) continue;
        // All buttons are tested against one `DrawOrder`, and the reason for a failure is dropped,
        // as unreachable buttons are just left out.
        const auto point = TryToReach(item.component->GetNode(), order, obstacle);
        if (point) pixels.push_back(UiSpace::WorldToPixel(*point));
    }
    return pixels;
}

bool IsVisible(const Node& node) {
    if (!node.IsActiveInHierarchy()) return false;
    return std::ranges::any_of(DrawOrder(Root()).Items(), [&](const DrawOrder::Item& item) {
        return item.component->GetNode().IsBelow(&node) && item.context.tint.a > 0 && !VisiblePart(item).IsEmpty();
    });
}

bool IsEnabled(std::string_view control) {
    const auto nodes = Find(control);
    // Looks at the first match alone, and the button must be on that node itself. A missing
    // control is false here, not a `Failure`.
    const Button* button = nodes.empty() ? nullptr : nodes.front()->GetComponent<Button>();
    return button && button->IsActive();
}

Vec2 Reach(std::string_view control) {
    const DrawOrder order(Root());
    std::string firstObstacle;
    // Tries every match, since the first may be covered while another can be pressed. If none can,
    // the first one's obstacle is reported, as `Find` puts the likeliest match there.
    for (const Node* node : FindOrFail(control)) {
        std::string obstacle;
        if (const auto point = TryToReach(*node, order, obstacle)) return UiSpace::WorldToPixel(*point);
        if (firstObstacle.empty()) firstObstacle = obstacle;
    }
    throw Failure(fmt::format("{} {}", control, firstObstacle));
}

std::string Text(std::string_view control) {
    const Label* label = FindOrFail(control).front()->GetComponentInChildren<Label>(true);
    if (!label) throw Failure(fmt::format("{} has no label", control));
    return label->Text();
}

std::vector<std::string> Lint() {
    std::vector<std::string> faults;
    const DrawOrder order(Root());
    for (const DrawOrder::Item& item : order.Items()) {
        // Fully transparent items cannot be seen, so their faults are not reported.
        if (item.context.tint.a <= 0) continue;
        if (const auto fault = FaultOf(item)) faults.push_back(item.component->GetNode().Path() + ' ' + *fault);
    }
    return faults;
}

}  // namespace Drive::Controls

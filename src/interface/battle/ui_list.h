#pragma once

#include "platform/base/signal.h"
#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace Marrowvale {

class CanvasGroup;
class Image;
class Sprite;
class Text;
class Widget;

/// A rolling list of messages, each of which fades in, stays a while and fades out. Its entries are the
/// container's children, which float and are reused from the oldest on.
class UIList : public Component {
public:
    enum class Direction { Up = 0, Down = 1, Left = 2, Right = 3 };

    static constexpr int kKeepSize = -1;
    static constexpr Color kKeepColor = {0, 0, 0, 0};

    void Describe(Fields& fields) override;

    void SetNewUI(const std::string& text, Sprite* sprite);
    /// Raises `mEvent`, whose listener adds the message, and then styles the newest entry.
    void EventInvoke(const Signal<std::string>& mEvent, const std::string& str, int fontSize = kKeepSize,
                     Color color = kKeepColor);
    void ResetUIIndex();
    /// Lays the entries out afresh, or else makes the oldest the newest and moves the others on.
    void SetUIListPos(bool init);

    // These act on the newest entry.
    /// "<sprite=N>" stands for the Nth of `icons`.
    void SetMessage(std::string text);
    void SetImage(Sprite* sprite);
    void SetTextColor(Color color);
    void SetTextFontSize(int size);
    const std::string& NewestMessage() const;

    Ref<SceneObject> messageContainer;
    Direction UIDirEnum = Direction::Up;  // the way that older entries move
    Vector2 FirstPosition;
    int TopUIIndex = 0;     // the newest entry
    int BottomUIIndex = 0;  // the next to be reused
    std::vector<std::string> icons;
    float stay_time = 4;

protected:
    void OnCreate() override;

private:
    struct Entry {
        Ref<Widget> widget;
        Ref<Text> text;
        Ref<Image> image;
        Ref<CanvasGroup> fade;
        float age = kInfinity;
    };

    void OnStart() override { SetUIListPos(true); }
    void OnUpdate() override;

    Entry& Newest() { return entries[static_cast<std::size_t>(TopUIIndex)]; }
    Vector2 StepOf(const Entry& entry) const;

    std::vector<Entry> entries;
};

}  // namespace Marrowvale

#pragma once

#include "Script/UI/UIPopupBase.h"

namespace VOzizevode {

/// A question with two answers.
class UIPopup_TwoButton final : public UIPopupBase {
public:
    /// May be empty. One that captures an object is made with `Bind`.
    using Callback = std::function<void()>;

    UIPopup_TwoButton() : UIPopupBase(6) {}

    /// With `closesItself` the dialog is gone before a callback runs. The back key runs the second callback, or with
    /// `reversed` the first.
    void Setting(std::string_view title, std::string_view info, std::string_view btn1, std::string_view btn2,
                 Callback first, Callback second, bool closesItself = true, bool reversed = false);
    /// The back key.
    void Close();

    bool OnEnter() override;
    void OnBackKey() override { Close(); }

private:
    bool RegisterControls() override;
    void btn_One_onClick();
    void btn_Two_onClick();
    void Answer(const Callback& callback);

    bool reverse = false;
    bool autoClose = true;
    Callback ed1;
    Callback ed2;
};

}  // namespace VOzizevode

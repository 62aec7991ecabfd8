#pragma once
// Two-button alert dialogs. The dialog is the game's own, drawn by whatever presenter the
// content attaches; a press comes back through AlertViewReturned with the dialog's tag and the
// button: kPositiveButton for the positive one, kNegativeButton for the other.
#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace fp {

struct AlertRequest {
    std::string title;
    std::string message;
    std::string negativeButtonTitle;
    std::string positiveButtonTitle;
    int tag = 0;
};

class VellAlertView {
public:
    static constexpr int kPositiveButton = -1;
    static constexpr int kNegativeButton = -2;

    static VellAlertView& sharedInstance();

    // Without a presenter nothing is shown.
    void ShowAlertViewCSAndroid(const std::string& title, const std::string& message,
                                const std::string& negativeButtonTitle,
                                const std::string& positiveButtonTitle, int tag);
    Event<void(int tag, int clickedIndex)> AlertViewReturned;

    // --- For the dialog's presenter -----------------------------------------------------
    using Presenter = std::function<void(const AlertRequest&)>;
    void SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }
    // A button of the dialog with this tag was pressed.
    void Answer(int tag, int clickedIndex) { AlertViewReturned.Invoke(tag, clickedIndex); }

private:
    Presenter presenter_;
};

}  // namespace fp

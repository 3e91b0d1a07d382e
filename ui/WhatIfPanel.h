#pragma once
// The what-if panel of the drawing page: sliders and fields for c1, c2 and one condition's
// right-hand side. Each move is reported as a change; the main window makes it a change of the
// document and draws the answer at once. The panel says, after every change, whether the
// optimal vertex moved: "optimal vertex changed: (2, 6) -> (4, 3)".
#include "Solve.h"
#include "WhatIf.h"
#include <QCoreApplication>
#include <QFrame>
#include <functional>
#include <span>

class QLabel;
class QSlider;

namespace tesselo {

class TSpinEdit;

class TWhatIfPanel : public QFrame {
    Q_DECLARE_TR_FUNCTIONS(TWhatIfPanel)

  public:
    explicit TWhatIfPanel(QWidget* parent);

    QLabel* C1Label;
    QSlider* C1Slider;
    TSpinEdit* C1Field;
    QLabel* C2Label;
    QSlider* C2Slider;
    TSpinEdit* C2Field;
    QLabel* RhsLabel;          // "rhs of"
    TSpinEdit* ConditionField; // the number of the condition whose right-hand side moves
    // "3x1 + 2x2 <=", the condition without its right-hand side; cut short with "..." where
    // the slider needs the room, whole in its tooltip.
    QLabel* ConditionText;
    QSlider* RhsSlider = nullptr;
    TSpinEdit* RhsField;
    QLabel* News; // what the last change did to the optimal vertex

    enum class TWhich { C1, C2, Rhs };
    struct TChange {
        TWhich Which = TWhich::C1;
        int Condition = 0; // from 0, for Rhs
        std::int32_t Value = 0;
    };
    // A slider dragged reports every position with final false, then the position where it
    // is let go with final true; a key, a click beside the handle or a number typed into a
    // field (Enter, or leaving it) reports final at once.
    std::function<void(const TChange& change, bool final)> OnChange;
    // Another condition was chosen (its index from 0): the window puts the panel again.
    std::function<void(int condition)> OnCondition;

    // Puts the problem as it stands: the values, the condition (index from 0; the nearest one
    // when out of range; none without conditions) and, when ranges, the sliders' ranges
    // around the sensitivity's ranges of the solution (WhatIfRange). Without ranges a slider
    // only widens where its value left it. Reports no change.
    // The condition's text names the variables by names.
    void Put(const TTarget& target, std::span<const TCondition> conds, int condition,
             const TSolution& solution, bool ranges, const TVariableNames& names = PlainNames());
    int Condition() const { return condition_; }
    void ShowNews(const TWhatIfNews& news);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void RetranslateUi();
    void Moved(TWhich which, QSlider* slider, bool final);
    void Typed(TWhich which, TSpinEdit* field, QSlider* slider);
    static void PutRow(QSlider* slider, TSpinEdit* field, std::int32_t value,
                       const std::optional<TWhatIfRange>& range);

    int condition_ = -1;
    bool putting_ = false; // values put by the window are no change of the person's
};

} // namespace tesselo

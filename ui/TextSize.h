#pragma once
// The size of the window's reading text: View's Larger text (Ctrl+=) and Smaller text (Ctrl+-)
// take it a step up or down, Presentation doubles it, and the report pane, the condition list
// and the picture's labels follow it together. The step and Presentation are kept in the
// settings, so that the room's size comes back at the next start.
#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <functional>
#include <iterator>
#include <vector>

class QAction;
class QWidget;

namespace tesselo {

class TTextSize : public QObject {
    Q_DECLARE_TR_FUNCTIONS(TTextSize)

  public:
    // The steps, in percent of the usual size; Usual is the first start's.
    static constexpr int Percents[] = {80, 90, 100, 115, 130, 150, 175, 200, 250, 300};
    static constexpr int Usual = 2;
    static constexpr int StepCount = int(std::size(Percents));

    // Reads the step and Presentation from the settings.
    explicit TTextSize(QObject* parent);

    QAction* LargerAction;  // "Larger text", Ctrl+= (and Ctrl++)
    QAction* SmallerAction; // "Smaller text", Ctrl+-

    int Step() const { return step_; }
    // The step's percent, without Presentation (the picture doubles its own text).
    int Percent() const { return Percents[step_]; }
    bool Presentation() const { return presentation_; }
    // The pixel size of the windows' text at this size: 11 pixels at the usual step.
    int PixelSize() const;

    // Each keeps the setting and puts the new size on the widgets that follow it; a step
    // beyond either end is no change.
    void SetStep(int step);
    void SetPresentation(bool on);
    void Larger() { SetStep(step_ + 1); }
    void Smaller() { SetStep(step_ - 1); }

    // w's text follows the size from now on (its children's too, unless they set their own).
    void Follow(QWidget* w);
    // After a step up or down: the picture is drawn again with its new labels. (Presentation
    // is the Show menu's own extra, whose toggle draws the picture again already.)
    std::function<void()> OnChanged;

    void RetranslateUi();

  private:
    void Apply();
    void EnableEnds(); // no Larger at the largest step, no Smaller at the smallest
    void Put(QWidget* w) const;
    int step_ = Usual;
    bool presentation_ = false;
    std::vector<QPointer<QWidget>> followers_;
};

} // namespace tesselo

#include "TextSize.h"
#include "Fonts.h"
#include "Keys.h"
#include <QAction>
#include <QKeySequence>
#include <QSettings>
#include <QWidget>
#include <algorithm>

namespace tesselo {

namespace {

const char* const StepKey = "view/textStep";
const char* const PresentationKey = "view/presentation";

} // namespace

TTextSize::TTextSize(QObject* parent) : QObject(parent) {
    const QSettings settings("Tesselo", "Tesselo");
    step_ = std::clamp(settings.value(StepKey, Usual).toInt(), 0, StepCount - 1);
    presentation_ = settings.value(PresentationKey, false).toBool();
    LargerAction = new QAction(this);
    LargerAction->setShortcuts(TextSizeKeys(true));
    SmallerAction = new QAction(this);
    SmallerAction->setShortcuts(TextSizeKeys(false));
    connect(LargerAction, &QAction::triggered, this, [this] { Larger(); });
    connect(SmallerAction, &QAction::triggered, this, [this] { Smaller(); });
    RetranslateUi();
    EnableEnds();
}

void TTextSize::EnableEnds() {
    LargerAction->setEnabled(step_ + 1 < StepCount);
    SmallerAction->setEnabled(step_ > 0);
}

void TTextSize::Put(QWidget* w) const {
    QFont f = w->font();
    f.setPixelSize(PixelSize());
    w->setFont(f);
}

void TTextSize::RetranslateUi() {
    LargerAction->setText(tr("Lar&ger text"));
    SmallerAction->setText(tr("S&maller text"));
}

int TTextSize::PixelSize() const {
    // 11 pixels times at most 300% times 2: no overflow.
    const int usual = WindowFont().pixelSize();
    const int size = std::max(1, (usual * Percent() + 50) / 100);
    return presentation_ ? 2 * size : size;
}

void TTextSize::SetStep(int step) {
    if (step < 0 || step >= StepCount || step == step_) return;
    step_ = step;
    QSettings("Tesselo", "Tesselo").setValue(StepKey, step_);
    Apply();
    if (OnChanged) OnChanged();
}

void TTextSize::SetPresentation(bool on) {
    if (on == presentation_) return;
    presentation_ = on;
    QSettings("Tesselo", "Tesselo").setValue(PresentationKey, on);
    Apply();
}

void TTextSize::Follow(QWidget* w) {
    followers_.emplace_back(w);
    Put(w);
}

void TTextSize::Apply() {
    EnableEnds();
    std::erase_if(followers_, [](const QPointer<QWidget>& w) { return w.isNull(); });
    for (const QPointer<QWidget>& w : followers_)
        Put(w);
}

} // namespace tesselo

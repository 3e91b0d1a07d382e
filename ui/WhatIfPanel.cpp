#include "WhatIfPanel.h"
#include "SpinEdit.h"
#include "Target.h"
#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <algorithm>
#include <climits>

namespace tesselo {

namespace {

QSlider* MakeSlider(QWidget* parent) {
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setFocusPolicy(Qt::StrongFocus); // Tab reaches it; the arrow keys move it by 1
    s->setSingleStep(1);
    s->setPageStep(1); // a click beside the handle: one whole number, one step of the history
    return s;
}

// A field for the panel: a typed number counts when Enter is pressed or the field is left,
// not at every key.
TSpinEdit* MakeField(QWidget* parent, int minimum, int maximum, int width) {
    auto* f = new TSpinEdit(parent, minimum, maximum);
    f->setKeyboardTracking(false);
    f->setButtonSymbols(QAbstractSpinBox::NoButtons);
    f->setFixedWidth(width);
    return f;
}

// The condition beside the right-hand side's slider: as long as the variables' names make it
// ("3 wooden_chairs + 2 oak_tables <="), it takes what the slider leaves and is cut with "..."
// where it must, the whole text in its tooltip. Shown whole, long names squeezed the slider to
// some 15 pixels.
class TElidedLabel : public QLabel {
  public:
    using QLabel::QLabel;
    QSize minimumSizeHint() const override {
        return {fontMetrics().horizontalAdvance(QStringLiteral("3x1 + \u2026")),
                QLabel::minimumSizeHint().height()};
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect area = contentsRect();
        painter.setPen(
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
        painter.drawText(area, int(alignment()),
                         fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
    }
};

// A slider keeps room for a person to point at a value: some twelve characters' width of the
// panel's text, whatever the labels and the condition beside it take.
void KeepUsable(QSlider* slider) {
    slider->setMinimumWidth(12 * slider->fontMetrics().averageCharWidth());
}

} // namespace

TWhatIfPanel::TWhatIfPanel(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(4, 2, 4, 2);
    rows->setSpacing(1);

    auto* target = new QHBoxLayout;
    C1Label = new QLabel(this);
    C1Slider = MakeSlider(this);
    C1Field = MakeField(this, -TargetLimit, TargetLimit, 64);
    C2Label = new QLabel(this);
    C2Slider = MakeSlider(this);
    C2Field = MakeField(this, -TargetLimit, TargetLimit, 64);
    C1Label->setBuddy(C1Slider);
    C2Label->setBuddy(C2Slider);
    for (QWidget* w :
         std::initializer_list<QWidget*>{C1Label, C1Slider, C1Field, C2Label, C2Slider, C2Field})
        target->addWidget(w, w == C1Slider || w == C2Slider ? 1 : 0);
    rows->addLayout(target);

    auto* rhs = new QHBoxLayout;
    RhsLabel = new QLabel(this);
    ConditionField = MakeField(this, 1, 1, 44);
    RhsLabel->setBuddy(ConditionField);
    ConditionText = new TElidedLabel(this);
    ConditionText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    RhsSlider = MakeSlider(this);
    RhsField = MakeField(this, 0, 0, 84); // any signed 32-bit number, as every condition's
    rhs->addWidget(RhsLabel);
    rhs->addWidget(ConditionField);
    rhs->addWidget(ConditionText);
    rhs->addWidget(RhsSlider, 1);
    rhs->addWidget(RhsField);
    rows->addLayout(rhs);

    for (QSlider* slider : {C1Slider, C2Slider, RhsSlider})
        KeepUsable(slider);

    News = new QLabel(this);
    News->setTextInteractionFlags(Qt::TextSelectableByMouse);
    rows->addWidget(News);

    const std::pair<TWhich, std::pair<QSlider*, TSpinEdit*>> all[] = {
        {TWhich::C1, {C1Slider, C1Field}},
        {TWhich::C2, {C2Slider, C2Field}},
        {TWhich::Rhs, {RhsSlider, RhsField}}};
    for (const auto& [which, controls] : all) {
        const auto [slider, field] = controls;
        connect(slider, &QSlider::valueChanged, this,
                [this, which, slider] { Moved(which, slider, !slider->isSliderDown()); });
        connect(slider, &QSlider::sliderReleased, this,
                [this, which, slider] { Moved(which, slider, true); });
        connect(field, &QSpinBox::editingFinished, this,
                [this, which, field, slider] { Typed(which, field, slider); });
        connect(field, &QSpinBox::valueChanged, this,
                [this, which, field, slider] { Typed(which, field, slider); });
    }
    const auto chosen = [this] {
        const auto n = ConditionField->Number();
        if (putting_ || !n || *n - 1 == condition_) return;
        if (OnCondition) OnCondition(*n - 1);
    };
    connect(ConditionField, &QSpinBox::valueChanged, this, chosen);
    connect(ConditionField, &QSpinBox::editingFinished, this, chosen);
    RetranslateUi();
}

void TWhatIfPanel::PutRow(QSlider* slider, TSpinEdit* field, std::int32_t value,
                          const std::optional<TWhatIfRange>& range) {
    if (range)
        slider->setRange(range->Low, range->High);
    else
        slider->setRange(std::min(slider->minimum(), value), std::max(slider->maximum(), value));
    slider->setValue(value);
    field->SetValue(value);
}

void TWhatIfPanel::RetranslateUi() {
    C1Label->setText(tr("c&1"));
    C2Label->setText(tr("c&2"));
    RhsLabel->setText(tr("&rhs of"));
    ConditionField->setToolTip(tr("The number of the condition whose right-hand side moves"));
}

void TWhatIfPanel::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    if (event->type() == QEvent::FontChange && RhsSlider)
        for (QSlider* slider : {C1Slider, C2Slider, RhsSlider})
            KeepUsable(slider);
}

void TWhatIfPanel::Put(const TTarget& target, std::span<const TCondition> conds, int condition,
                       const TSolution& solution, bool ranges, const TVariableNames& names) {
    putting_ = true;
    const std::optional<TSensitivity>& s = solution.Sensitivity;
    // The sensitivity belongs to these conditions only when it counts as many.
    const bool own = s && s->ConditionCount() == conds.size();
    auto range = [&](std::int32_t v, const std::optional<TFraction>& low,
                     const std::optional<TFraction>& high, std::int32_t limit) {
        return ranges ? std::optional(WhatIfRange(v, own ? low : std::nullopt,
                                                  own ? high : std::nullopt, limit))
                      : std::nullopt;
    };
    // The sliders move whole coefficients: a fraction's stands at the nearest whole number
    // (the ranges are in the coefficients' own units). |num| <= 10^6·den: no overflow.
    auto whole = [&](int which) {
        const TRational c = Coefficient(target, which);
        return std::int32_t((2 * c.Num + (c.Num < 0 ? -c.Den : c.Den)) / (2 * c.Den));
    };
    const std::int32_t c1 = whole(1), c2 = whole(2);
    PutRow(C1Slider, C1Field, c1,
           range(c1, own ? s->C1Low : std::nullopt, own ? s->C1High : std::nullopt, TargetLimit));
    PutRow(C2Slider, C2Field, c2,
           range(c2, own ? s->C2Low : std::nullopt, own ? s->C2High : std::nullopt, TargetLimit));

    const int n = int(std::min<std::size_t>(conds.size(), INT_MAX));
    condition_ = n == 0 ? -1 : std::clamp(condition, 0, n - 1);
    for (QWidget* w : std::initializer_list<QWidget*>{RhsLabel, ConditionField, ConditionText,
                                                      RhsSlider, RhsField})
        w->setEnabled(n > 0);
    ConditionField->setRange(1, std::max(n, 1));
    ConditionField->SetValue(condition_ + 1);
    if (condition_ >= 0) {
        const TCondition& c = conds[std::size_t(condition_)];
        const char* rel = RelationText(c.Rel);
        ConditionText->setText(
            QString::fromStdString(LinearText(c.X1, c.X2, " ", names) + " " + (*rel ? rel : "<=")));
        ConditionText->setToolTip(ConditionText->text());
        std::optional<TFraction> low, high;
        if (own) {
            const TConditionSensitivity cs = s->Condition(std::size_t(condition_));
            low = cs.RhsLow;
            high = cs.RhsHigh;
        }
        PutRow(RhsSlider, RhsField, c.Rhs, range(c.Rhs, low, high, INT_MAX));
    } else {
        ConditionText->clear();
        ConditionText->setToolTip(QString());
    }
    putting_ = false;
}

void TWhatIfPanel::Moved(TWhich which, QSlider* slider, bool final) {
    if (putting_) return;
    TSpinEdit* field = which == TWhich::C1 ? C1Field : which == TWhich::C2 ? C2Field : RhsField;
    putting_ = true;
    field->SetValue(slider->value());
    putting_ = false;
    if (OnChange) OnChange({which, condition_, slider->value()}, final);
}

void TWhatIfPanel::Typed(TWhich which, TSpinEdit* field, QSlider* slider) {
    if (putting_) return;
    const auto n = field->Number();
    if (!n || *n == slider->value()) return;
    putting_ = true;
    PutRow(slider, field, *n, std::nullopt);
    putting_ = false;
    if (OnChange) OnChange({which, condition_, *n}, true);
}

void TWhatIfPanel::ShowNews(const TWhatIfNews& news) {
    News->setText(QString::fromStdString(news.Text));
    News->setStyleSheet(news.Changed ? "color: #c00000; font-weight: bold;" : "");
}

} // namespace tesselo

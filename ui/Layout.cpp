#include "Layout.h"

namespace tesselo {

TLayout ComputeLayout(int w, int nw, int nh, int panel2Width, const TDesignSizes& d) {
    TLayout l{};
    l.Button1Left = w - 100;
    l.GroupBox1Width = w - 35;
    l.GroupBox1Height = nh - d.GroupBox3Height - 25;
    l.GroupBox2Left = nw - d.GroupBox2Width - 35;
    l.GroupBox2Height = l.GroupBox1Height - 25;
    l.GroupBox3Top = nh - d.GroupBox3Height - 10;
    l.GroupBox3Width = w - 35;
    l.ListBoxWidth = l.GroupBox2Left - 20;
    l.ListBoxHeight = l.GroupBox1Height - 30;
    l.SpeedButton1Left = nw - d.SpeedButton1Width - 10;
    l.SpeedButton2Left = nw - d.SpeedButton2Width - 10;
    l.Label6Left = nw - d.SpeedButton2Width - 10;
    l.TrackBar1Left = nw - d.SpeedButton2Width - 10;
    l.DetailLeft = panel2Width / 2 - d.DetailWidth / 2;
    return l;
}

TCorner CentredOn(int left, int top, int mainW, int mainH, int w, int h) {
    return {left + mainW / 2 - w / 2, top + mainH / 2 - h / 2};
}

} // namespace tesselo

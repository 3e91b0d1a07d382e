#pragma once

namespace tesselo {

// Where the main window's controls go for an outer window width W and a page book of NW x NH,
// the halving truncating toward zero. Widths and heights the rules read but never set keep
// their design values (given as defaults).
struct TLayout {
    int Button1Left, GroupBox1Width, GroupBox1Height, GroupBox2Left, GroupBox2Height;
    int GroupBox3Top, GroupBox3Width, ListBoxWidth, ListBoxHeight;
    int SpeedButton1Left, SpeedButton2Left, Label6Left, TrackBar1Left, DetailLeft;
};

struct TDesignSizes {
    int GroupBox3Height = 41;
    int GroupBox2Width = 105;
    int SpeedButton1Width = 81;
    int SpeedButton2Width = 81;
    int DetailWidth = 57;
};

TLayout ComputeLayout(int w, int nw, int nh, int panel2Width, const TDesignSizes& d = {});

// The top-left corner that centres a window of outer size (w, h) on an outer frame at
// (left, top) of size (mainW, mainH), halves truncated.
struct TCorner {
    int Left, Top;
};
TCorner CentredOn(int left, int top, int mainW, int mainH, int w, int h);

} // namespace tesselo

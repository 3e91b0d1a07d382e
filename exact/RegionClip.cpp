#include "RegionClip.h"
#include "Crossing.h"
#include <iterator>

// A region with an inside is kept as its sides, each a half-plane, ordered by the direction of
// counterclockwise travel along it. Consecutive sides whose directions turn by less than half
// a turn meet at a corner; at most one pair turns by half a turn or more, and there the
// boundary runs out to infinity and back (the region is unbounded). A new half-plane h with
// outward normal n = (A, B):
// - A·x + B·y is largest where the sides turn past h's own direction: at the corner between
//   the sides just before and just after it, or along a parallel side. When h holds there, it
//   holds everywhere and nothing changes.
// - It is smallest where the sides turn past the reverse direction. When h fails there too, the
//   region is empty; when h's line only touches there, what is left is that corner, or the
//   side there (a segment or a ray on h's line).
// - Otherwise h cuts off a run of corners around the largest one: the sides from h's place
//   outward that lie wholly outside h are removed (each once: amortised O(1)) and h becomes a
//   side between the first ones that keep some part inside.
// Segments, rays and points have at most two corners and are clipped directly.
//
// Which condition names a side matters for Leaving, whose directions (-B, A) are not reduced.
// As in ExactRegion, a side on a sloping line is named by the half-plane with the smallest |B|
// among those that state it, and an upright side by the first that stated it (x1 >= 0 before
// any condition). The half-plane that makes a side is the first to state it (an earlier one
// would have kept the region within it already), and one that states it again matters only
// while that side is part of the boundary: the region shrinks, so a line that is not a side
// now never becomes one.
//
// Sizes, as in Exact.cpp: every half-plane has |A|, |B|, |C| <= 2^31.
// - Directions of travel (-B, A) have parts of at most 2^31; a cross or dot product of two of
//   them, or of a direction and a normal, is at most 2·2^62 = 2^63 in size.
// - A corner is where the lines of two sides cross: (X / D, Y / D) with X = C1·B2 - C2·B1,
//   Y = A1·C2 - A2·C1 and D = A1·B2 - A2·B1, each at most 2·2^62 = 2^63 in size.
// - A half-plane at a corner: A·X + B·Y - C·D, at most 3·2^31·2^63 < 2^96.
// Every corner is worked out from the two sides' own lines, never from an earlier corner, so
// these bounds hold however many conditions came before.

namespace tesselo {

namespace {

using i128 = TInt128;
using THalf = TRegionBuilder::THalf;

struct TDir {
    std::int64_t X = 0, Y = 0;
};

// Counterclockwise travel along the boundary of A·x + B·y <= C keeps the region on the left.
TDir Travel(const THalf& h) {
    return {-h.B, h.A};
}

i128 Cross(TDir a, TDir b) {
    return i128(a.X) * b.Y - i128(a.Y) * b.X;
}

// 0 for directions in [0, π) from +x1, 1 for [π, 2π).
int HalfTurn(TDir d) {
    return d.Y > 0 || (d.Y == 0 && d.X > 0) ? 0 : 1;
}

// How fast A·x + B·y grows along d.
i128 Along(const THalf& h, TDir d) {
    return i128(h.A) * d.X + i128(h.B) * d.Y;
}

// Whether the sides p then q meet at a corner: they turn left by less than half a turn.
bool Meet(const THalf& p, const THalf& q) {
    return Cross(Travel(p), Travel(q)) > 0;
}

// Where two lines that are not parallel cross: (N1 / D, N2 / D) with D > 0.
using TCorner = TCrossing;

// The sign of A·x + B·y - C at a corner: 1 outside h, 0 on its line, -1 inside.
int Side(const THalf& h, const TCorner& c) {
    const i128 s = i128(h.A) * c.N1 + i128(h.B) * c.N2 - i128(h.C) * c.D;
    return s > 0 ? 1 : s < 0 ? -1 : 0;
}

TExactPoint Point(const TCorner& c) {
    return {MakeFraction(c.N1, c.D), MakeFraction(c.N2, c.D)};
}

TDirection Direction(TDir d) {
    return {d.X, d.Y};
}

TDirection Reduced(TDir d) {
    const auto g = std::int64_t(Gcd(Magnitude(d.X), Magnitude(d.Y)));
    return g > 1 ? TDirection{d.X / g, d.Y / g} : Direction(d);
}

TDirection Reverse(TDirection d) {
    return {-d.DX1, -d.DX2};
}

bool LessPoint(const TExactPoint& a, const TExactPoint& b) {
    if (!(a.X2 == b.X2)) return Less(a.X2, b.X2);
    return Less(a.X1, b.X1);
}

// Whether h, which states the same half-plane as named, should name it instead (see above).
bool Names(const THalf& h, const THalf& named) {
    return named.B != 0 && Magnitude(h.B) < Magnitude(named.B);
}

} // namespace

bool TRegionBuilder::TByDirection::operator()(const THalf& p, const THalf& q) const {
    const TDir a = Travel(p), b = Travel(q);
    const int ha = HalfTurn(a), hb = HalfTurn(b);
    if (ha != hb) return ha < hb;
    return Cross(a, b) > 0;
}

TRegionBuilder::TRegionBuilder() {
    sides_.insert({-1, 0, 0}); // x1 >= 0
    sides_.insert({0, -1, 0}); // x2 >= 0
}

TRegionBuilder::TIt TRegionBuilder::Next(TIt it) const {
    return ++it == sides_.end() ? sides_.begin() : it;
}

TRegionBuilder::TIt TRegionBuilder::Prev(TIt it) const {
    return std::prev(it == sides_.begin() ? sides_.end() : it);
}

void TRegionBuilder::Add(const TCondition& c) {
    effect_ = TClipEffect::None;
    newSide_.reset();
    const THalf h{c.X1, c.X2, c.Rhs};
    const THalf negated{-h.A, -h.B, -h.C};
    if (c.Rel == RelGreaterEqual) {
        Clip(negated);
    } else {
        Clip(h);
        if (c.Rel == RelEqual) Clip(negated);
    }
    if (shape_ != TShape::Area) newSide_.reset();
    if (effect_ != TClipEffect::None) written_ = false;
}

void TRegionBuilder::Note(TClipEffect e) {
    if (e > effect_) effect_ = e;
}

void TRegionBuilder::BecomeEmpty() {
    shape_ = TShape::Empty;
    sides_.clear();
    Note(TClipEffect::Cut);
}

void TRegionBuilder::Clip(const THalf& h) {
    if (shape_ == TShape::Empty) return;
    if (h.A == 0 && h.B == 0) {
        // 0 <= C: a condition that can never hold leaves no feasible point.
        if (h.C < 0) BecomeEmpty();
        return;
    }
    switch (shape_) {
    case TShape::Empty:
        return;
    case TShape::Point:
        if (Side(h, Crossing(pointLines_[0], pointLines_[1])) > 0) BecomeEmpty();
        return;
    case TShape::Line:
        ClipLine(h);
        return;
    case TShape::Area:
        ClipArea(h);
        return;
    }
}

TRegionBuilder::TPlace TRegionBuilder::Place(const THalf& key) const {
    TPlace p;
    p.At = sides_.end();
    TIt it = sides_.lower_bound(key);
    if (it == sides_.end()) it = sides_.begin();
    if (!sides_.key_comp()(key, *it) && !sides_.key_comp()(*it, key)) {
        p.At = it;
        p.Before = Prev(it);
        p.After = Next(it);
    } else {
        p.Before = Prev(it);
        p.After = it;
    }
    return p;
}

// The sign of A·x + B·y - C where the region's boundary turns past the direction of key's
// travel: at the side with that direction (h is parallel to it, so one of its ends will do),
// or at the corner between the sides around it; `open` when the boundary runs to infinity
// there.
int TRegionBuilder::SignAt(const THalf& h, const TPlace& p, int open) const {
    if (p.At != sides_.end()) {
        const bool startFinite = Meet(*p.Before, *p.At);
        return Side(h, startFinite ? Crossing(*p.Before, *p.At) : Crossing(*p.At, *p.After));
    }
    if (Meet(*p.Before, *p.After)) return Side(h, Crossing(*p.Before, *p.After));
    return open;
}

void TRegionBuilder::ClipArea(const THalf& h) {
    const TPlace top = Place(h);
    // The largest value of A·x + B·y - C. Where h's direction falls in the opening of an
    // unbounded region, A·x + B·y grows without bound along the incoming or the outgoing ray.
    const int highest = SignAt(h, top, 1);
    if (highest < 0) return;
    if (highest == 0) {
        if (top.At == sides_.end()) return; // h's line touches a corner
        if (Names(h, *top.At)) {            // h states a side again
            const TIt side = sides_.insert(sides_.erase(top.At), h);
            // The incoming side of an unbounded region shows only as InRay, which is reduced.
            if (Meet(*Prev(side), *side)) Note(TClipEffect::Restated);
        }
        return;
    }
    const THalf reverse{-h.A, -h.B, 0};
    const TPlace bottom = Place(reverse);
    const int lowest = SignAt(h, bottom, -1);
    if (lowest > 0) {
        BecomeEmpty();
        return;
    }
    if (lowest < 0) {
        CutArea(h, top);
        return;
    }
    // h's line touches the region, which lies wholly outside h but for that touch.
    Note(TClipEffect::Cut);
    if (bottom.At != sides_.end()) {
        shape_ = TShape::Line;
        forward_ = *bottom.At;
        back_ = h;
        startCap_.reset();
        endCap_.reset();
        if (Meet(*bottom.Before, *bottom.At)) startCap_ = *bottom.Before;
        if (Meet(*bottom.At, *bottom.After)) endCap_ = *bottom.After;
    } else {
        shape_ = TShape::Point;
        pointLines_[0] = *bottom.Before;
        pointLines_[1] = *bottom.After;
    }
    sides_.clear();
}

void TRegionBuilder::CutArea(const THalf& h, const TPlace& top) {
    gone_.clear();
    if (top.At != sides_.end()) gone_.push_back(top.At); // parallel to h and wholly outside
    // An unbounded region stays so unless h cuts off every way to infinity, which it can only
    // do from within the opening (A·x + B·y then grows without bound along the incoming or the
    // outgoing ray). Then the old opening is gone, and the new corners are the only new pairs
    // of neighbours: the region is bounded when both are corners.
    const bool mayClose = !bounded_ && top.At == sides_.end() && !Meet(*top.Before, *top.After);
    // From h's place forward, then backward: a side lies wholly outside h (on its line
    // counts as outside, since what is left of it has no length) when both its ends do; an
    // end at infinity is outside when A·x + B·y does not fall toward it. Going away from the
    // largest corner the values only fall, so the first side that keeps something inside
    // ends the run. Everything is decided on the region as it was, before any removal.
    TIt hint = sides_.end(); // the first side after h that stays
    {
        TIt e = top.After;
        const TIt before = Prev(e);
        bool startOut =
            Meet(*before, *e) ? Side(h, Crossing(*before, *e)) >= 0 : Along(h, Travel(*e)) <= 0;
        for (;;) {
            const TIt next = Next(e);
            const bool endFinite = Meet(*e, *next);
            const bool endOut =
                endFinite ? Side(h, Crossing(*e, *next)) >= 0 : Along(h, Travel(*e)) >= 0;
            if (!startOut || !endOut) {
                hint = e;
                break;
            }
            gone_.push_back(e);
            if (!endFinite) break;
            e = next;
            startOut = true;
        }
    }
    {
        TIt e = top.Before;
        const TIt after = Next(e);
        bool endOut =
            Meet(*e, *after) ? Side(h, Crossing(*e, *after)) >= 0 : Along(h, Travel(*e)) >= 0;
        for (;;) {
            const TIt before = Prev(e);
            const bool startFinite = Meet(*before, *e);
            const bool startOut =
                startFinite ? Side(h, Crossing(*before, *e)) >= 0 : Along(h, Travel(*e)) <= 0;
            if (!startOut || !endOut) break;
            gone_.push_back(e);
            if (!startFinite) break;
            e = before;
            endOut = true;
        }
    }
    for (const TIt it : gone_)
        sides_.erase(it);
    const TIt side = sides_.insert(hint, h);
    const TIt before = Prev(side), after = Next(side);
    const bool from = Meet(*before, h), to = Meet(h, *after);
    if (mayClose) bounded_ = from && to;
    TNewSide s;
    if (from) s.From = Point(Crossing(*before, h));
    if (to) s.To = Point(Crossing(h, *after));
    s.Travel = Direction(Travel(h));
    newSide_ = s;
    Note(TClipEffect::Cut);
}

void TRegionBuilder::ClipLine(const THalf& h) {
    const TDir d = Travel(forward_);
    const i128 growth = Along(h, d);
    if (growth == 0) { // h's line is parallel to the line the region lies on
        const int side = Side(h, Crossing(forward_, startCap_ ? *startCap_ : *endCap_));
        if (side > 0) {
            BecomeEmpty();
        } else if (side == 0) { // the same line: h states one way along it again
            const TDir t = Travel(h);
            const bool forward = i128(t.X) * d.X + i128(t.Y) * d.Y > 0;
            THalf& named = forward ? forward_ : back_;
            if (Names(h, named)) {
                named = h;
                // A ray shows its incoming way only as InRay, which is reduced.
                const bool incoming = forward ? !startCap_ : !endCap_;
                if (!incoming) Note(TClipEffect::Restated);
            }
        }
        return;
    }
    // h's line crosses: A·x + B·y - C grows along Forward's travel when growth > 0, so h keeps
    // the part before the crossing and may cut off the end.
    const std::optional<THalf>& near = growth > 0 ? startCap_ : endCap_;
    std::optional<THalf>& far = growth > 0 ? endCap_ : startCap_;
    if (near) {
        const int side = Side(h, Crossing(forward_, *near));
        if (side > 0) {
            BecomeEmpty();
            return;
        }
        if (side == 0) { // only the near end is left
            shape_ = TShape::Point;
            pointLines_[0] = forward_;
            pointLines_[1] = *near;
            Note(TClipEffect::Cut);
            return;
        }
    }
    if (far && Side(h, Crossing(forward_, *far)) <= 0) return;
    far = h;
    Note(TClipEffect::Cut);
}

TRegionKind TRegionBuilder::Kind() const {
    switch (shape_) {
    case TShape::Empty:
        return TRegionKind::Empty;
    case TShape::Point:
        return TRegionKind::Point;
    case TShape::Line:
        return startCap_ && endCap_ ? TRegionKind::Segment : TRegionKind::Unbounded;
    case TShape::Area:
        break;
    }
    return bounded_ ? TRegionKind::Polygon : TRegionKind::Unbounded;
}

std::size_t TRegionBuilder::VertexCount() const {
    switch (shape_) {
    case TShape::Empty:
        return 0;
    case TShape::Point:
        return 1;
    case TShape::Line:
        return startCap_ && endCap_ ? 2 : 1;
    case TShape::Area:
        break;
    }
    return bounded_ ? sides_.size() : sides_.size() - 1;
}

const TExactRegion& TRegionBuilder::Region() const {
    if (written_) return region_;
    written_ = true;
    TExactRegion& r = region_;
    r = {};
    r.Kind = Kind();
    switch (shape_) {
    case TShape::Empty:
        break;
    case TShape::Point:
        r.Vertices = {Point(Crossing(pointLines_[0], pointLines_[1]))};
        break;
    case TShape::Line:
        if (startCap_ && endCap_) {
            // A segment: lower end first, then the way to the other end and back.
            const TExactPoint s = Point(Crossing(forward_, *startCap_));
            const TExactPoint e = Point(Crossing(forward_, *endCap_));
            const bool fromStart = LessPoint(s, e);
            r.Vertices = fromStart ? std::vector{s, e} : std::vector{e, s};
            const TDirection f = Direction(Travel(forward_)), b = Direction(Travel(back_));
            r.Leaving = fromStart ? std::vector{f, b} : std::vector{b, f};
            r.Arriving = r.Leaving.back();
        } else {
            // A ray: in along one way, out along the other.
            const bool outForward = !endCap_;
            const THalf& out = outForward ? forward_ : back_;
            const THalf& in = outForward ? back_ : forward_;
            r.Vertices = {Point(Crossing(forward_, outForward ? *startCap_ : *endCap_))};
            r.Leaving = {Direction(Travel(out))};
            r.OutRay = Reduced(Travel(out));
            r.InRay = Reverse(Reduced(Travel(in)));
            r.Arriving = Reverse(r.InRay);
        }
        break;
    case TShape::Area:
        r.Vertices.reserve(sides_.size());
        r.Leaving.reserve(sides_.size());
        if (bounded_) {
            // The first side by direction leaves the lowest corner (the leftmost of two).
            TIt before = std::prev(sides_.end());
            for (TIt e = sides_.begin(); e != sides_.end(); before = e++) {
                r.Vertices.push_back(Point(Crossing(*before, *e)));
                r.Leaving.push_back(Direction(Travel(*e)));
            }
            r.Arriving = r.Leaving.back();
        } else {
            // From the incoming side, the one after the opening, to the outgoing one. The
            // region runs to infinity within the first quadrant, so its sides' directions go
            // from the incoming side's (between π and 3π/2) round to the outgoing one's
            // (between 0 and π/2): it opens round 3π/4, the direction (-1, 1).
            const TPlace open = Place(THalf{1, 1, 0});
            const TIt in = open.After;
            TIt e = in;
            for (TIt next = Next(e); Meet(*e, *next); e = next, next = Next(e)) {
                r.Vertices.push_back(Point(Crossing(*e, *next)));
                r.Leaving.push_back(Direction(Travel(*next)));
            }
            r.InRay = Reverse(Reduced(Travel(*in)));
            r.OutRay = Reduced(Travel(*e));
            r.Arriving = Reverse(r.InRay);
        }
        break;
    }
    return r;
}

} // namespace tesselo

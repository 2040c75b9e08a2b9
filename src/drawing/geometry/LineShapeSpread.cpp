#include "drawing/geometry/LineShapeSpread.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <utility>

#include "drawing/geometry/BrushFootprint.h"
#include "drawing/geometry/LineBrush.h"
#include "drawing/geometry/LineSteps.h"
#include "drawing/geometry/TransversalPainter.h"
#include "drawing/geometry/WideCoordinates.h"
#include "platform/LineWalk.h"

namespace garmentia {
namespace {

// tauX * X + tauY * Y of a line's steps; one of X and Y is exact.
FloorLinear Combined(int tauX, const FloorLinear& x, int tauY, const FloorLinear& y) {
    const auto scaled = [](int factor, const FloorLinear& f) {
        return factor > 0 ? f : factor < 0 ? f.Negated() : FloorLinear::Exact(0, 0);
    };
    if (x.Divisor == 1) return scaled(tauY, y).Plus(tauX * x.Slope, tauX * x.Offset);
    return scaled(tauX, x).Plus(tauY * y.Slope, tauY * y.Offset);
}

// The way the brush steps from one line to the next.
Point Along(BrushShape shape) {
    switch (shape) {
    case BrushShape::Column:
        return {0, 1};
    case BrushShape::Row:
        return {1, 0};
    case BrushShape::Rising:
        return {1, -1};
    default:
        return {1, 1};
    }
}

// One set of lines of the brush: copies at Base + k * Step * along for k = 0..Count-1, the
// last Reach places on from the first.
struct Copies {
    Copies(Point base, Wide step, Wide count) : Base(base), Step(step), Reach((count - 1) * step) {}
    Point Base;
    Wide Step, Reach;
};

// A brush whose copies reach this far along a transversal closes the gaps of any style (it
// repeats every 16 steps), also among the steps of one parity: the drawn steps of a
// transversal then yield one stretch per parity, from the first to the last.
constexpr Wide LongReach = 32;

// Walking a line costs a few operations a step; finding a transversal's steps in closed form
// costs a few divisions. A line is walked unless it has this many steps per transversal.
constexpr Wide WalkedStepsPerTransversal = 8;

// The first step from `from` on (the last from `from` back, way -1) within from..to of the
// given parity (any when parity < 0) that the style draws; -1 when there is none. The style
// repeats every 16 steps.
Wide DrawnStep(std::uint16_t style, Wide from, Wide to, int way, int parity) {
    for (Wide step = from, seen = 0; seen < 2 * 16; step += way, ++seen) {
        if (way > 0 ? step > to : step < to) return -1;
        if ((parity < 0 || (step & 1) == parity) &&
            StyleDraws(style, static_cast<unsigned>(step & 15)))
            return step;
    }
    return -1;
}

// The least and greatest place of the drawn steps of one transversal, per step parity.
class DrawnPlaces {
  public:
    void Add(int parity, Wide place) {
        Range& range = ranges_[static_cast<std::size_t>(parity)];
        range.Low = std::min(range.Low, place);
        range.High = std::max(range.High, place);
    }
    template <class Emit> void Flush(Emit emit) {
        for (Range& range : ranges_) {
            if (range.Low <= range.High) emit(range.Low, range.High);
            range = Range{};
        }
    }

  private:
    struct Range {
        Wide Low = std::numeric_limits<Wide>::max(), High = std::numeric_limits<Wide>::min();
    };
    std::array<Range, 2> ranges_;
};

class LineCover {
  public:
    LineCover(BrushShape shape, std::uint16_t style, const LineSegment& line, const Copies& copies,
              StretchPainter& painter)
        : shape_(shape), ways_(TransversalsOf(shape)), style_(style), steps_(line.From, line.To),
          copies_(copies), painter_(painter) {
        tauOf_ = Combined(ways_.TauX, steps_.X, ways_.TauY, steps_.Y);
        placeOf_ = ways_.PlaceIsX ? steps_.X : steps_.Y;
        baseTau_ = Wide{ways_.TauX} * copies.Base.X + Wide{ways_.TauY} * copies.Base.Y;
        basePlace_ = ways_.PlaceIsX ? copies.Base.X : copies.Base.Y;
    }

    void Cover() {
        if (copies_.Reach < LongReach) {
            CoverEachStep();
            return;
        }
        const WideRange steps = NarrowToValues(tauOf_, ways_.First - baseTau_,
                                               ways_.Last - baseTau_, {0, steps_.Steps});
        if (steps.Empty()) return;
        const Wide transversals = ways_.Last - ways_.First + 1;
        if (steps_.EveryStepMoves(ways_.TauX, ways_.TauY))
            CoverStepByStep(steps.First, steps.Last);
        else if (steps.Last - steps.First < WalkedStepsPerTransversal * transversals)
            CoverWalking(steps.First, steps.Last);
        else
            CoverEachTransversal();
    }

  private:
    int ParityOf(Wide step) const { return copies_.Step == 1 ? 0 : static_cast<int>(step & 1); }
    bool Drawn(Wide step) const { return StyleDraws(style_, static_cast<unsigned>(step & 15)); }
    Wide TauAt(Point at) const {
        return Wide{ways_.TauX} * at.X + Wide{ways_.TauY} * at.Y + baseTau_;
    }
    void AddCopiesOf(Wide tau, Wide lowPlace, Wide highPlace) {
        painter_.Add(tau, lowPlace + basePlace_, highPlace + basePlace_ + copies_.Reach,
                     copies_.Step);
    }

    // Every step on a transversal of its own: each drawn one is covered alone.
    void CoverStepByStep(Wide from, Wide to) {
        steps_.Walk(from, to, [&](Point at, Wide step) {
            if (!Drawn(step)) return;
            const Wide place = ways_.PlaceIsX ? at.X : at.Y;
            AddCopiesOf(TauAt(at), place, place);
        });
    }

    // Steps from..to walked in order; a transversal's steps come together, so its drawn
    // places are gathered until the walk moves on to the next.
    void CoverWalking(Wide from, Wide to) {
        DrawnPlaces places;
        Wide current = 0;
        const auto flush = [&] {
            places.Flush([&](Wide low, Wide high) { AddCopiesOf(current, low, high); });
        };
        steps_.Walk(from, to, [&](Point at, Wide step) {
            const Wide tau = TauAt(at);
            if (tau != current) flush();
            current = tau;
            if (Drawn(step)) places.Add(ParityOf(step), ways_.PlaceIsX ? at.X : at.Y);
        });
        flush();
    }

    // Long lines meeting each transversal at many steps: each transversal's steps found in
    // closed form, and only their first and last drawn ones looked at.
    void CoverEachTransversal() {
        const Wide ends[] = {tauOf_.At(0), tauOf_.At(steps_.Steps)};
        const Wide first = std::max(std::min(ends[0], ends[1]), ways_.First - baseTau_);
        const Wide last = std::min(std::max(ends[0], ends[1]), ways_.Last - baseTau_);
        for (Wide tau = first; tau <= last; ++tau) {
            const WideRange steps = NarrowToValues(tauOf_, tau, tau, {0, steps_.Steps});
            if (steps.Empty()) continue;
            for (int parity = 0; parity < copies_.Step; ++parity) {
                const int wanted = copies_.Step == 1 ? -1 : parity;
                const Wide a = DrawnStep(style_, steps.First, steps.Last, 1, wanted);
                if (a < 0) continue;
                const Wide b = DrawnStep(style_, steps.Last, steps.First, -1, wanted);
                const Wide placeA = placeOf_.At(a), placeB = placeOf_.At(b);
                AddCopiesOf(tau + baseTau_, std::min(placeA, placeB), std::max(placeA, placeB));
            }
        }
    }

    // A short brush reaches little beyond the screen: the steps whose copies can land on it
    // are few, and each drawn one is covered alone.
    void CoverEachStep() {
        const Point base = copies_.Base;
        const Point along = Along(shape_);
        const Wide reachX = along.X * copies_.Reach, reachY = along.Y * copies_.Reach;
        const WideRange steps = steps_.StepsInBox(
            -base.X - std::max<Wide>(reachX, 0), -base.Y - std::max<Wide>(reachY, 0),
            LastScreenColumn - base.X - std::min<Wide>(reachX, 0),
            LastScreenRow - base.Y - std::min<Wide>(reachY, 0));
        steps_.Walk(steps.First, steps.Last, [&](Point at, Wide step) {
            if (!Drawn(step)) return;
            const Wide tau = TauAt(at);
            if (tau < ways_.First || tau > ways_.Last) return;
            const Wide place = ways_.PlaceIsX ? at.X : at.Y;
            AddCopiesOf(tau, place, place);
        });
    }

    BrushShape shape_;
    Transversals ways_;
    std::uint16_t style_;
    LineSteps steps_;
    Copies copies_;
    StretchPainter& painter_;
    FloorLinear tauOf_, placeOf_;
    Wide baseTau_ = 0, basePlace_ = 0;
};

} // namespace

int PaintLineShape(const BrushPen& pen, Display& screen, const LineShapeFigure& figure) {
    if (!IsLineShape(pen.Shape)) return pen.StaggerOffset;
    const int startOffset = pen.StaggerOffset;
    const Wide count = BrushLineCount(pen.BrushSize);
    const BrushOffset origin = BrushLineOffset(pen.Shape, pen.BrushSize, 0);
    const Point along = Along(pen.Shape);
    const Wide step = UniformStagger(pen) ? 1 : 2;
    StretchPainter painter(pen.Shape);
    // Lines of one parity share a stagger offset; when all share one, one set holds them all.
    for (Wide first = 0; first < step && first < count; ++first) {
        const int stagger = StaggerOfLine(pen, startOffset, static_cast<int>(first));
        const Point move = StaggerMove(pen, stagger);
        const Copies copies({static_cast<int>(origin.I + move.X + first * along.X),
                             static_cast<int>(origin.J + move.Y + first * along.Y)},
                            step, (count - 1 - first) / step + 1);
        for (const LineSegment& line : figure(stagger))
            LineCover(pen.Shape, pen.LineStyle, line, copies, painter).Cover();
    }
    painter.Paint(screen, pen.Colour);
    return StaggerLeftBehind(pen, startOffset);
}

} // namespace garmentia

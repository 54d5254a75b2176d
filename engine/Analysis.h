// What a position holds for a player planning a move: what each free line would do, and
// the chains and cycles forming (boxes with two or more claimed sides joined through their
// free lines, which one more side anywhere hands over whole).
#pragma once

#include "engine/Position.h"

#include <atomic>
#include <vector>

// What claiming a line does for the mover, without playing it.
struct LineEffect {
    int line;
    int takes; // boxes the mover completes and keeps
    int gives; // boxes that then go to the opponent, or are left for them to take
    int sides; // claimed sides of the boxes beside it, before it
    bool GivesNothing() const { return takes == 0 && gives == 0; }
};

// Every free line's effect, in line order, in time proportional to the board; none once
// `stop` (if given) turns true, which is looked at every so many lines.
std::vector<LineEffect> Effects(const CPosition& position, const std::atomic<bool>* stop = nullptr);

// A chain (its boxes in order from the end with the lower box number to the other) or a
// cycle (its boxes in order around it, from its first box in box order).
struct Component {
    std::vector<int> boxes;
    bool cycle = false;
};

// Every chain and cycle of the position, largest first; of equal size, in the order of
// their first boxes in box order. A box with two or three claimed sides alone is a chain
// of one.
std::vector<Component> Components(const CPosition& position);

// A position summed up for a listener: how many free lines give nothing away, how many
// complete a box, and its chains and cycles (as Components gives them), their boxes
// numbered across `columns` columns.
struct Survey {
    int safe = 0;
    int completing = 0;
    int columns = 0;
    std::vector<Component> components;
};
Survey SurveyPosition(const CPosition& position);

// What a line does beside the other free lines: its effect, and the fewest boxes any other
// free line gives away (-1 when it is the only one). Nothing (line -1) once `stop` turns true.
struct LineAdvice {
    LineEffect effect{-1, 0, 0, 0};
    int fewestElsewhere = -1;
};
LineAdvice Advise(const CPosition& position, int line, const std::atomic<bool>* stop = nullptr);

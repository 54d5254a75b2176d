// One claim as it changed the game, kept so that it can be taken back exactly and claimed
// again under the rule it was made by: the lines and boxes it gave owners (AutoScore's
// chain included), and the scores, turn and boxes the rules had yet to look at before it.
#pragma once

#include <vector>

struct ClaimRecord {
    int line = -1;            // the line claimed
    int player = 0;           // who claimed it: the player to move before it
    bool autoScore = false;   // the rule it was claimed under
    std::vector<int> lines;   // the other lines it gave owners (AutoScore's); none for most claims
    std::vector<int> boxes;   // every box it gave an owner
    int scores[2] = {0, 0};   // before it
    std::vector<int> pending; // the boxes the rules had yet to look at before it
};

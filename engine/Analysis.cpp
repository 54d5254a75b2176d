#include "engine/Analysis.h"

#include <algorithm>
#include <numeric>

namespace {

// Whether a box belongs to a chain or cycle: two or three claimed sides.
bool InComponent(const CPosition& position, int box)
{
    const int sides = position.ClaimedSides(box);
    return sides == 2 || sides == 3;
}

// The boxes with two claimed sides, each joined to those it shares a free line with: the
// boxes one more side anywhere among them hands over whole (a box with three sides is the
// mover's to take, so it belongs to no group here).
class CChains {
public:
    explicit CChains(const CPosition& position) : m_parent(static_cast<size_t>(position.BoxCount())), m_size(m_parent.size(), 1)
    {
        std::iota(m_parent.begin(), m_parent.end(), 0);
        for (const int line : position.FreeLines()) {
            int boxes[2];
            if (position.BoxesOfLine(line, boxes) == 2 && position.ClaimedSides(boxes[0]) == 2 &&
                position.ClaimedSides(boxes[1]) == 2)
                Join(boxes[0], boxes[1]);
        }
    }
    int Root(int box)
    {
        while (m_parent[static_cast<size_t>(box)] != box)
            box = m_parent[static_cast<size_t>(box)] = m_parent[static_cast<size_t>(m_parent[static_cast<size_t>(box)])];
        return box;
    }
    int Size(int box) { return m_size[static_cast<size_t>(Root(box))]; }

private:
    void Join(int a, int b)
    {
        a = Root(a);
        b = Root(b);
        if (a == b)
            return;
        if (m_size[static_cast<size_t>(a)] < m_size[static_cast<size_t>(b)])
            std::swap(a, b);
        m_parent[static_cast<size_t>(b)] = a;
        m_size[static_cast<size_t>(a)] += m_size[static_cast<size_t>(b)];
    }
    std::vector<int> m_parent;
    std::vector<int> m_size;
};

bool IsStopped(const std::atomic<bool>* stop)
{
    return stop != nullptr && stop->load(std::memory_order_relaxed);
}

// The boxes of chains and cycles a box shares a free line with: at most two.
int Neighbours(const CPosition& position, int box, int next[2])
{
    int sides[4];
    position.SidesOfBox(box, sides);
    int count = 0;
    for (const int line : sides) {
        int boxes[2];
        if (position.IsClaimed(line) || position.BoxesOfLine(line, boxes) != 2)
            continue;
        const int other = boxes[0] == box ? boxes[1] : boxes[0];
        if (InComponent(position, other))
            next[count++] = other;
    }
    return count;
}

} // namespace

std::vector<LineEffect> Effects(const CPosition& position, const std::atomic<bool>* stop)
{
    constexpr size_t kLinesBetweenLooks = 1 << 16;
    CChains chains(position);
    std::vector<LineEffect> effects;
    const std::vector<int> freeLines = position.FreeLines();
    for (size_t index = 0; index < freeLines.size(); ++index) {
        if (index % kLinesBetweenLooks == 0 && IsStopped(stop))
            return {};
        const int line = freeLines[index];
        LineEffect effect{line, 0, 0, 0};
        int boxes[2];
        const int count = position.BoxesOfLine(line, boxes);
        int roots[2] = {-1, -1};
        for (int k = 0; k < count; ++k) {
            const int sides = position.ClaimedSides(boxes[k]);
            effect.sides += sides;
            if (sides == 3) {
                effect.takes += 1;
            } else if (sides == 2) {
                roots[k] = chains.Root(boxes[k]);
                if (k == 0 || roots[1] != roots[0])
                    effect.gives += chains.Size(boxes[k]);
            }
        }
        // Under AutoScore a box completed by a line that also hands a chain over goes with
        // it; by the standard rules a line that completes a box keeps the turn, so the
        // boxes it leaves with three sides are the mover's to take next.
        if (position.GetRules() == Rules::AutoScore && effect.gives > 0) {
            effect.gives += effect.takes;
            effect.takes = 0;
        } else if (position.GetRules() == Rules::Standard && effect.takes > 0) {
            effect.gives = 0;
        }
        effects.push_back(effect);
    }
    return effects;
}

std::vector<Component> Components(const CPosition& position)
{
    std::vector<Component> components;
    std::vector<uint8_t> seen(static_cast<size_t>(position.BoxCount()), 0);
    // Walks from a box along its neighbours until the walk ends or comes back round.
    const auto walk = [&](int from, Component& into) {
        for (int box = from, previous = -1; box != -1 && !seen[static_cast<size_t>(box)];) {
            seen[static_cast<size_t>(box)] = 1;
            into.boxes.push_back(box);
            int next[2];
            const int count = Neighbours(position, box, next);
            int step = -1;
            for (int k = 0; k < count; ++k)
                if (next[k] != previous && !seen[static_cast<size_t>(next[k])])
                    step = next[k];
            previous = box;
            box = step;
        }
    };
    for (int box = 0; box < position.BoxCount(); ++box) {
        if (seen[static_cast<size_t>(box)] || !InComponent(position, box))
            continue;
        // A chain is walked from one of its ends, found by walking one way from here; a
        // walk that comes back round is a cycle's.
        int start = box, previous = -1;
        bool cycle = false;
        for (;;) {
            int next[2];
            const int count = Neighbours(position, start, next);
            const int step = count > 0 && next[0] != previous ? next[0] : count > 1 && next[1] != previous ? next[1] : -1;
            if (step == -1 || step == box) {
                cycle = step == box;
                break;
            }
            previous = start;
            start = step;
        }
        Component component;
        component.cycle = cycle;
        walk(cycle ? box : start, component);
        if (component.boxes.back() < component.boxes.front())
            std::reverse(component.boxes.begin(), component.boxes.end()); // read from its first end
        components.push_back(std::move(component));
    }
    std::stable_sort(components.begin(), components.end(),
                     [](const Component& a, const Component& b) { return a.boxes.size() > b.boxes.size(); });
    return components;
}

LineAdvice Advise(const CPosition& position, int line, const std::atomic<bool>* stop)
{
    LineAdvice advice;
    for (const LineEffect& effect : Effects(position, stop)) {
        if (effect.line == line)
            advice.effect = effect;
        else if (advice.fewestElsewhere == -1 || effect.gives < advice.fewestElsewhere)
            advice.fewestElsewhere = effect.gives;
    }
    return advice;
}

Survey SurveyPosition(const CPosition& position)
{
    Survey survey;
    survey.columns = position.Columns();
    for (const LineEffect& effect : Effects(position)) {
        survey.safe += effect.GivesNothing() ? 1 : 0;
        survey.completing += effect.takes > 0 ? 1 : 0;
    }
    survey.components = Components(position);
    return survey;
}

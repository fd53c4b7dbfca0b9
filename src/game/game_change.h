#pragma once

#include <QString>

class GameData;

// One change of a game that undo takes back and redo makes again: a committed life change, a
// turn pass, and whatever else the players change during a game. A change is recorded after it
// has been made; undo and redo are called in strict order (the last change done is the first
// undone), so each only has to reverse or repeat itself.
class GameChange
{
public:
    virtual ~GameChange() = default;
    virtual void undo(GameData& game) = 0;
    virtual void redo(GameData& game) = 0;
    // What the change was, as the undo control names it ("ASH −3").
    virtual QString describe(const GameData& game) const = 0;
};

#pragma once

#include "gui/framework/views/AHauptView.h"

#include <string>

// The root view until the start screens exist: the start picture over the whole screen, a menu of
// buttons over its lower part, a panel of controls at its left, the mouse pointer over them, and Escape (through the keyboard table)
// asks the program to end.
class CStartHauptView : public AHauptView
{
public:
  explicit CStartHauptView(const std::wstring & titel);

private:
  void verarbeiteTastaturEingabe(CTastaturZustand * tastatur) override;
};

#pragma once

#include "gui/framework/views/AHauptView.h"

// The root view of the start screens: a full-screen root view and nothing more. What it shows is
// added by the start-screen application.
class CStartBildSchirmHauptView : public AHauptView
{
public:
  CStartBildSchirmHauptView() = default;
  ~CStartBildSchirmHauptView() override = default;
};

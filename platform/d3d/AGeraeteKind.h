#pragma once

// An object that lives in its device's GL context (texture, sprite, font). When the device ends
// before it, the device tells it so that it frees its GL objects while the context still exists;
// from then on its calls fail instead of touching a context that is gone.

class AGeraeteKind
{
public:
  virtual void geraetEntfernt() = 0;

protected:
  ~AGeraeteKind() = default;
};

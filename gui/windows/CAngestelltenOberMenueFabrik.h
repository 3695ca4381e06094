#pragma once

#include "gui/framework/views/APavrinManagerKlient.h"
#include "gui/windows/COberMenueEintrag.h"

#include <list>
#include <memory>

class CAngestelltenBefehlsFabrik;
class CAngestellter;
class IView;

// Opens and closes staff windows under one parent view: picks the window class by the member's kind
// name, wraps it in the menus' background and hangs it into the parent, which owns it from then on.
// It also holds the one staff command factory all staff windows build their buttons with, so that
// factory lives exactly as long as this one.
class PAVRIN_API CAngestelltenOberMenueFabrik : public APavrinManagerKlient
{
public:
  explicit CAngestelltenOberMenueFabrik(IView & eltern);
  CAngestelltenOberMenueFabrik(const CAngestelltenOberMenueFabrik &) = delete;
  CAngestelltenOberMenueFabrik & operator=(const CAngestelltenOberMenueFabrik &) = delete;
  // Frees the records, not the windows: those belong to the parent view.
  ~CAngestelltenOberMenueFabrik() override;

  // A kind name other than "Animateur", "Bauarbeiter", "Berater" or "Spion" opens nothing.
  void produziereOberMenue(CAngestellter * angestellter);
  // The member's first window goes; a member without one is ignored.
  void recycleOberMenue(CAngestellter * angestellter);

  const std::list<std::unique_ptr<COberMenueEintrag>> & getEintraege() const { return mEintraege; }

private:
  void recycleEintrag(COberMenueEintrag * eintrag);

  IView & mEltern;
  std::list<std::unique_ptr<COberMenueEintrag>> mEintraege;
  std::unique_ptr<CAngestelltenBefehlsFabrik> mpBefehlsFabrik;
};

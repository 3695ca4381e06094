#pragma once

#include "gui/framework/values/CAnwendungsParameter.h"
#include "gui/framework/views/AEingabeKlient.h"
#include "gui/framework/views/APavrinManagerKlient.h"

#include <cstdint>

class AHauptView;
class CZeichenflaechenFabrik;
class IGrafik;

// What a main loop drives: the owner of the root view of a screen. Once per loop pass it runs the
// network messages that arrived; when its frame gate opens it hands the queued input to the views,
// draws them and presents the picture. The start screens and a game each have their own kind.
class CAnwendung : public APavrinManagerKlient, public AEingabeKlient
{
public:
  ~CAnwendung() override;
  CAnwendung(const CAnwendung &) = delete;
  CAnwendung & operator=(const CAnwendung &) = delete;

  virtual bool istFrameFaellig();
  virtual bool istBeendet() const = 0;
  virtual CAnwendungsParameter getErgebnis() const;

  AHauptView * getHauptView() const { return mpHauptView; }
  void schritt();

  // How long the loop may sleep before this application's next frame is due, in ms; 0 when it is due.
  virtual std::uint32_t getWartezeitBisFrame() const { return 0; }

  // The frame gate: due once `abstand` ms have passed since `letzter`. Compared as an unsigned
  // difference, so it keeps working when the tick count wraps after 49.7 days.
  static constexpr bool istAbstandErreicht(std::uint32_t jetzt, std::uint32_t letzter, std::uint32_t abstand)
  {
    return static_cast<std::uint32_t>(jetzt - letzter) >= abstand;
  }

protected:
  CAnwendung();

  AHauptView * mpHauptView = nullptr; // set and owned by the derived class
  IGrafik * mpGrafik;
  CZeichenflaechenFabrik & mrZeichenflaechenFabrik;
};

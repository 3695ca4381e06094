#pragma once

#include "foundation/CRechteck.h"
#include "graphics/QuilbeckAPI.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

class CGrafikObjekt;
class IGrafikObjekt;

// Makes, shares and ends the engine's pictures. Pictures from files are pooled per file and
// cut-out: the same file and cut-out again hands out the same object (one more user), a new cut-out
// of a known file makes a copy that shows the file's texture, and the last user's recycling ends an
// object; the file's texture goes with the last object of the file.
//
// Each factory keeps its own pool: a picture is only ever handed out by the factory that made it.
class QUILBECK_API CGrafikObjektFabrik
{
public:
  CGrafikObjektFabrik();
  CGrafikObjektFabrik(const CGrafikObjektFabrik &) = delete;
  CGrafikObjektFabrik & operator=(const CGrafikObjektFabrik &) = delete;

  // A new picture of the file; null when none can be made.
  virtual IGrafikObjekt * erzeugeGrafikObjektAusDatei(const std::string & name, std::uint32_t farbe, bool maske) = 0;
  // A new picture that shows the texture of `vorlage`; null when none can be made.
  virtual IGrafikObjekt * erzeugeKopie(IGrafikObjekt * vorlage) = 0;
  // Ends every picture still listed.
  virtual ~CGrafikObjektFabrik();
  virtual IGrafikObjekt & produziereGrafikObjektRGB(int breite, int hoehe, std::uint32_t farbe, bool maske) = 0;
  virtual IGrafikObjekt & produziereGrafikObjektARGB(int breite, int hoehe, std::uint32_t farbe, bool maske) = 0;
  // One user less; the last one ends the picture. A picture this factory does not know is left
  // untouched (it may be gone already) and logged; the null and back-buffer pictures only count down.
  virtual void recycleGrafikObjekt(IGrafikObjekt * objekt);
  // Whether ending the picture releases its texture: only when no other object shows it.
  virtual void entscheideTexturLoeschen(IGrafikObjekt * objekt);
  virtual IGrafikObjekt * getBackbufferGrafikObjekt();
  virtual void restauriereAlle();

  // The pooled picture of the file (a path variable may lead the name) with that cut-out, or the
  // whole picture when `ausschnitt` is null. When no picture can be made the null picture comes back.
  IGrafikObjekt & produziereGrafikObjektAusDatei(const std::string & name, std::uint32_t farbe, bool maske,
                                                 const CRechteck * ausschnitt);
  // The first listed picture of that file (stored name) and, when given, that cut-out; null when none.
  IGrafikObjekt * findeGrafikObjekt(const std::string & name, const CRechteck * ausschnitt) const;
  // Whether the pool hands out a picture of the file (stored name) cut to `r`.
  bool istAusschnittVorhanden(const std::string & name, const CRechteck & r) const;
  // Takes the picture out of the pool's hand-out; another picture of the same request takes its place.
  void vergesseAusschnitt(IGrafikObjekt * objekt);
  // Recycles the first listed picture until none is left.
  void recycleAlle();

  // Live pooled pictures of the file (stored name); a file whose last picture ended counts 0.
  int getAnzahlDerDatei(const std::string & name) const;
  std::size_t getAnzahlGrafikObjekte() const { return mGrafikObjekte.size(); }
  // The picture that later copies of the file are made from; null when the file has none.
  IGrafikObjekt * getVorlage(const std::string & name) const;
  // The picture without texture ("NullGrafikObjekt") that stands for no picture; it lives as long as
  // the factory. Drawing it or onto it does nothing.
  CGrafikObjekt & getNullGrafikObjekt() { return *mpNullGrafikObjekt; }

protected:
  // Lists a new picture (once); the factory owns it from now on.
  void nimmAuf(IGrafikObjekt * objekt);
  bool istGelistet(const IGrafikObjekt * objekt) const { return mIndex.count(objekt) > 0; }

  // Made and owned by the derived factory that has a back buffer.
  std::unique_ptr<IGrafikObjekt> mpBackbufferGrafikObjekt;

private:
  // What a pooled picture was asked for: its file and its cut-out, none for the whole picture.
  struct SAnfrage
  {
    std::string datei;
    std::optional<CRechteck> ausschnitt;
    bool operator<(const SAnfrage & andere) const;
    bool operator==(const SAnfrage & andere) const;
  };
  struct SEintrag
  {
    std::list<IGrafikObjekt *>::iterator stelle;
    std::optional<SAnfrage> anfrage; // set for pictures of the pool
  };

  IGrafikObjekt & neueVorlage(const SAnfrage & anfrage, std::uint32_t farbe, bool maske);
  IGrafikObjekt & neueKopie(const SAnfrage & anfrage);
  // The first listed picture made for the request, other than `ausser`.
  IGrafikObjekt * findeAnfrage(const SAnfrage & anfrage, const IGrafikObjekt * ausser) const;
  // Hands the file's template on to another of its pictures before `objekt` ends.
  void uebergibVorlage(IGrafikObjekt * objekt);
  void beende(IGrafikObjekt * objekt);

  std::list<IGrafikObjekt *> mGrafikObjekte;
  std::unordered_map<const IGrafikObjekt *, SEintrag> mIndex;
  std::map<std::string, IGrafikObjekt *> mVorlagen;
  std::map<std::string, int> mAnzahlen;
  // Each file's cut-out as loaded: what a copy for the whole picture shows.
  std::map<std::string, CRechteck> mGanzeAusschnitte;
  // Which picture the pool hands out for a request.
  std::map<SAnfrage, IGrafikObjekt *> mAusschnitte;
  std::unique_ptr<CGrafikObjekt> mpNullGrafikObjekt;
};

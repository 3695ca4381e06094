#include "app/CStartParameter.h"
#include "foundation/CBenutzerVerzeichnis.h"
#include "foundation/CDateiName.h"
#include "foundation/CGrundTakt.h"
#include "foundation/CHelfer.h"
#include "foundation/CIntvector2D.h"
#include "foundation/CLog.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/CRechteck.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "foundation/CUText.h"
#include "foundation/CUebersetzer.h"
#include "foundation/KKonstanten.h"
#include "foundation/Textumwandlung.h"
#include "graphics/CGrafik3D.h"
#include "graphics/CGrafikObjekt3D.h"
#include "graphics/CGrafikObjektFabrik.h"
#include "graphics/CQuilbeckManager.h"
#include "graphics/IGrafikObjekt.h"
#include "platform/d3d/IDirect3DDevice8.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/map/CMap.h"
#include "sound/CTonEngineStart.h"
#include "platform/windows/CProgrammFenster.h"
#include "platform/windows/Meldungsfenster.h"

#include <SDL.h>
#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace
{
// The foundation's start-up, said aloud: path register, tuning constants, the user's settings, the
// dictionary and the layout rectangles.
void ladeGrundlagen()
{
  CPfadeVerzeichnis pfade;
  if (pfade.size() == 0)
    CLog::fehler(std::string("Keine Pfadvariablen: ") + CPfadeVerzeichnis::getDateiName() +
                 " fehlt oder ist leer; Dateinamen bleiben unaufgeloest");
  else
    CLog::info("Pfadverzeichnis: " + std::to_string(pfade.size()) + " Pfadvariablen geladen");

  KKonstanten::ladeListen();
  if (!KKonstanten::istDateiGelesen())
    CLog::warnung(std::string("Keine Konstantendatei ") + KKonstanten::getDateiName() + "; es gelten die eingebauten Vorgaben");
  CLog::info("Konstanten: " + std::to_string(KKonstanten::getAnzahlIntKonstanten()) + " ganzzahlige und " +
             std::to_string(KKonstanten::getAnzahlFloatKonstanten()) + " Fliesskomma-Konstanten geladen");

  const int kopiert = CBenutzerVerzeichnis::richteEin();
  if (kopiert > 0)
    CLog::info("Benutzerverzeichnis: " + std::to_string(kopiert) + " Dateien eingerichtet");
  CHelfer::ladeKonfiguration();
  CLog::info("Konfiguration: " + std::to_string(CHelfer::getBildschirmAufloesungX()) + "x" +
             std::to_string(CHelfer::getBildschirmAufloesungY()) + ", Detailstufe " +
             std::to_string(CHelfer::getDetailStufe()) + ", Schrift \"" + CHelfer::getFont() + "\", " +
             std::to_string(CHelfer::getAnzahlGlobalerFlags()) + " Schalter");

  CUebersetzer woerterbuch(CHelfer::getTextDatei());
  if (CUebersetzer::getAnzahlEintraege() == 0)
    CLog::warnung("Woerterbuch " + CHelfer::getTextDatei() + " fehlt oder ist leer; Texte erscheinen als Schluessel");
  else
    CLog::info("Woerterbuch " + woerterbuch.getWoerterbuchDateiName().getName() + ": " +
               std::to_string(CUebersetzer::getAnzahlEintraege()) + " Eintraege");

  CRechteckeVerzeichnis ausmasse;
  if (!CRechteckeVerzeichnis::istGeladen())
    CLog::warnung(std::string("Keine Ausmasse: ") + CRechteckeVerzeichnis::getAutoDateiName() +
                  " fehlt; Fenster ohne Rechteck erscheinen ohne Groesse");
  else
    CLog::info("Ausmasse: " + std::to_string(ausmasse.size()) + " Rechtecke geladen");
}

// The tuning constants are read while the libraries load, relative to the working directory. A data
// root given on the command line is therefore entered first and the program started again in it.
[[noreturn]] void starteImDatenverzeichnis(const CStartParameter & parameter, char ** argv)
{
  std::error_code fehler;
  std::filesystem::current_path(parameter.getDatenWurzel(), fehler);
  if (fehler)
  {
    CLog::fehler("Datenverzeichnis nicht erreichbar: " + parameter.getDatenWurzel() + " (" + fehler.message() + ")");
    std::_Exit(1);
  }
  // The picture file was made absolute when the command line was read, so it survives the move.
  std::vector<std::string> worte{argv[0]};
  if (!parameter.getPruefbild().empty())
    worte.insert(worte.end(), {"--pruefbild", parameter.getPruefbild()});
  std::vector<char *> argumente;
  for (std::string & wort : worte)
    argumente.push_back(wort.data());
  argumente.push_back(nullptr);
  execv("/proc/self/exe", argumente.data());
  CLog::fehler(std::string("Neustart im Datenverzeichnis gescheitert: ") + std::strerror(errno));
  std::_Exit(1);
}
// Tells the user why the program ends, in a message box where a display is there, always in the log.
int brichAb(const std::string & text)
{
  CLog::fehler(text);
  MessageBoxA(nullptr, cp1252NachUtf8(text).c_str(), "Feriant", MB_OK | MB_ICONERROR);
  return 1;
}

// The start-up check until the start screens exist: the start picture over its background, with
// the game's title below it.
class CStartbild
{
public:
  CStartbild(CGrafik3D & grafik, std::wstring titel)
    : mGrafik(grafik),
      mTitel(std::move(titel)),
      mHintergrund(grafik.produziereGrafikObjektAusDatei(std::string("%Grafiken%startbild_hintergrund.jpg"), 0, false,
                                                         nullptr)),
      mBild(grafik.produziereGrafikObjektAusDatei(std::string("%Grafiken%startbild.png"), 0, false, nullptr))
  {
  }
  ~CStartbild()
  {
    mGrafik.recycleGrafikObjekt(&mBild);
    mGrafik.recycleGrafikObjekt(&mHintergrund);
  }
  CStartbild(const CStartbild &) = delete;
  CStartbild & operator=(const CStartbild &) = delete;

  void zeichne()
  {
    IGrafikObjekt * rueck = mGrafik.getGrafikObjektFabrik()->getBackbufferGrafikObjekt();
    const int breite = mGrafik.getAufloesungX();
    const int hoehe = mGrafik.getAufloesungY();
    rueck->clear();
    mGrafik.kopiereGrafikAufBackbuffer(mHintergrund, CRechteck(0, 0, breite, hoehe));
    const int x = (breite - mBild.getBreite()) / 2;
    const int y = (hoehe - mBild.getHoehe()) / 2 - 24;
    mGrafik.malen(*rueck, mBild, x, y, 0xFFFFFFFFu);
    const CRechteck zeile(0, y + mBild.getHoehe() + 16, breite, 40);
    mGrafik.textOut(*rueck, mTitel, zeile.getPosition(), 0xFFFFFFFFu, &zeile, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX,
                    28);
  }

private:
  CGrafik3D & mGrafik;
  std::wstring mTitel;
  IGrafikObjekt & mHintergrund;
  IGrafikObjekt & mBild;
};

// Writes the back buffer as it stands into a PNG file.
bool schreibePruefbild(CGrafik3D & grafik, const std::string & datei)
{
  std::vector<std::uint32_t> pixel;
  IDirect3DSurface8 * rueck = grafik.getBackBufferSurface();
  D3DSURFACE_DESC beschreibung;
  if (!rueck || FAILED(rueck->GetDesc(&beschreibung)) || FAILED(grafik.getDevice()->lesePixel(rueck, pixel)))
    return false;
  png_image bild{};
  bild.version = PNG_IMAGE_VERSION;
  bild.width = beschreibung.Width;
  bild.height = beschreibung.Height;
  // An ARGB word in memory is the bytes B, G, R, A.
  bild.format = PNG_FORMAT_BGRA;
  return png_image_write_to_file(&bild, datei.c_str(), 0, pixel.data(), 0, nullptr) != 0;
}

// The set-up parameters the program keeps for its start screens: a random map on the beach.
void meldeParameter(const CSimulationsParameter & parameter)
{
  const IUrlaubsWelt * welt = parameter.getUrlaubsWelt();
  const CMap * karte = parameter.getMap();
  if (!welt || !karte)
  {
    CLog::fehler("Simulationsparameter ohne Welt oder Karte");
    return;
  }
  CLog::info("Simulationsparameter: " + welt->getWeltName() + ", Zufallskarte " +
             std::to_string(karte->getGroesse().getX()) + "x" + std::to_string(karte->getGroesse().getY()) + ", " +
             std::to_string(welt->getAnzahlProduzierbareGebaeude()) + " baubare Gebaeudetypen");
}

// Shows the start picture until the window is closed or Escape is pressed; the ground clock ticks
// once per pass.
void zeigeBisZumEnde(CGrafik3D & grafik, CStartbild & startbild, CGrundTakt & grundTakt)
{
  for (;;)
  {
    SDL_Event ereignis;
    while (SDL_PollEvent(&ereignis))
    {
      if (ereignis.type == SDL_QUIT)
        return;
      if (ereignis.type == SDL_WINDOWEVENT && ereignis.window.event == SDL_WINDOWEVENT_CLOSE)
        return;
      if (ereignis.type == SDL_KEYDOWN && ereignis.key.keysym.sym == SDLK_ESCAPE)
        return;
    }
    grundTakt.schritt();
    CTonEngineStart::waehleNaechsteTracks();
    startbild.zeichne();
    grafik.refresh();
    SDL_Delay(16);
  }
}
} // namespace

int main(int argc, char ** argv)
{
  CStartParameter parameter(argc, argv);
  if (!parameter.istGueltig())
  {
    std::fprintf(stderr, "%s\n", parameter.getFehler().c_str());
    return 2;
  }
  if (!parameter.getDatenWurzel().empty())
    starteImDatenverzeichnis(parameter, argv);

  CLog::setAusfuehrlich(true);
  CLog::info("Feriant startet im Datenverzeichnis " + std::filesystem::current_path().string());
  ladeGrundlagen();

  const std::wstring titel = CUText("Spieltitel").getText();
  const int breite = CHelfer::getBildschirmAufloesungX();
  const int hoehe = CHelfer::getBildschirmAufloesungY();
  const bool fenstermodus = CHelfer::istGlobalesFlagGesetzt("FensterModus");
  std::string fehler;
  std::unique_ptr<CProgrammFenster> fenster =
    CProgrammFenster::erstelle(cp1252NachUtf8(wideNachCp1252(titel)), breite, hoehe, fenstermodus, fehler);
  if (!fenster)
    return brichAb("Das Programmfenster laesst sich nicht oeffnen: " + fehler);
  const bool pruefen = !parameter.getPruefbild().empty();
  if (!pruefen)
    fenster->zeige();

  CQuilbeckManager grafikModul(fenster->getHandle(), breite, hoehe, 16, fenstermodus);
  CGrafik3D * grafik = grafikModul.getGrafikEngine3D();
  if (!grafik || !grafik->istBereit())
    return brichAb("Die Grafik laesst sich nicht starten (Einzelheiten im Protokoll). Feriant wird beendet.");

  CGrundTakt grundTakt;
  // The audio engines, registered for the program's whole life (silent without an audio device).
  CTonEngineStart tonEngines;
  CTonEngineStart::betreteStartScreen();
  CSimulationsParameter simulationsParameter;
  meldeParameter(simulationsParameter);

  CStartbild startbild(*grafik, titel);
  if (pruefen)
  {
    startbild.zeichne();
    if (!schreibePruefbild(*grafik, parameter.getPruefbild()))
    {
      CLog::fehler("Pruefbild " + parameter.getPruefbild() + " nicht geschrieben");
      return 1;
    }
    CLog::info("Pruefbild " + parameter.getPruefbild() + " geschrieben");
    return 0;
  }
  zeigeBisZumEnde(*grafik, startbild, grundTakt);
  return 0;
}

/*
 * Turns buffered DirectInput records into a queue of mouse states for the view tree.
 * verarbeiteDIMaus fetches the records, each one changes the running state mAktuell, and a copy of
 * that joins mSchlange. The consumer reads the front with getErstenMausZustand and then removes it
 * with loescheErstenMausZustand, which hands the views noted in it on to the next state. In replay
 * mode the states come from a file instead and are released by simulation step. With logging on,
 * removed live states are collected and written out by the destructor, in the format the replay
 * reads.
 */
#include "gui/framework/input/CDIMausVerarbeiter.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/CWindowsRegistry.h"
#include "graphics/IGrafik.h"
#include "gui/framework/input/KMaus.h"
#include "platform/windows/Zeitgeber.h"
#include "simulation/core/ISimulationExtern.h"

#include <algorithm>
#include <cstdlib>
#include <istream>
#include <ostream>

namespace
{
// The minimum is applied last, so it wins should the maximum ever lie below it.
int begrenzeMaus(int wert, int minimum, int maximum) { return std::max(minimum, std::min(wert, maximum)); }

// Replayed states stay where a live mouse could have put them.
void begrenzeAblaufZustand(CMausZustand & zustand, const CRechteck & bildschirm)
{
  // For an empty rectangle the right or lower edge could lie before its position; this keeps the
  // upper limit from falling below the lower one.
  const int rechts = std::max(bildschirm.getPositionX(), bildschirm.getRechts());
  const int unten = std::max(bildschirm.getPositionY(), bildschirm.getUnten());
  zustand.setX(begrenzeMaus(zustand.getMausPositionX(), bildschirm.getPositionX(), rechts));
  zustand.setY(begrenzeMaus(zustand.getMausPositionY(), bildschirm.getPositionY(), unten));
  zustand.setRad(begrenzeMaus(zustand.getMausRadPosition(), KMaus::mcMinMausRad, KMaus::mcMaxMausRad));
  const CIntvector2D relativ = zustand.getRelativeMausPosition();
  zustand.setRelativeMausPosition(CIntvector2D(begrenzeMaus(relativ.getX(), bildschirm.getPositionX(), rechts),
                                               begrenzeMaus(relativ.getY(), bildschirm.getPositionY(), unten)));
}
} // namespace

// grafik must not be null, as the initialisers already ask it for the resolution. An existing
// DirectInput interface is used, and one is created only when the pointer is null. Without a
// device the object still works and reports its resting position.
CDIMausVerarbeiter::CDIMausVerarbeiter(IDirectInput8A *& directInput, HINSTANCE instanz, HWND fenster, IGrafik * grafik,
                                       ITastaturVerarbeiter * tastatur)
  : mpDirectInput(directInput), mSaetze(KMaus::mcMausBufferGroesse), mAktuell(tastatur), mpGrafik(grafik),
    mZulaessigerBereich(0, 0, grafik->getAufloesungX(), grafik->getAufloesungY())
{
  // As an unsigned number a negative registry value becomes very large, so the range check below
  // replaces it with the default too.
  const std::uint32_t einstellung =
    static_cast<std::uint32_t>(CWindowsRegistry::getStringAlsInt(HKEY_CURRENT_USER, "Control Panel\\Mouse", "DoubleClickSpeed"));
  mDoppelKlickZeit = einstellung < KMaus::mcMinDoppelKlickGrenzGeschwindigkeit ||
                         einstellung > KMaus::mcMaxDoppelKlickGrenzGeschwindigkeit
                       ? KMaus::mcDefaultDoppelKlickGrenzGeschwindigkeit
                       : einstellung;
  if (mpDirectInput == nullptr &&
      FAILED(DirectInput8Create(instanz, DIRECTINPUT_VERSION, IID_IDirectInput8A,
                                reinterpret_cast<void **>(&mpDirectInput), nullptr)))
    mpDirectInput = nullptr;
  if (mpDirectInput != nullptr && SUCCEEDED(mpDirectInput->CreateDevice(GUID_SysMouse, &mpGeraet, nullptr)) &&
      mpGeraet != nullptr)
  {
    // This format fixes the DIMOFS offsets of the records and the DIMOUSESTATE2 layout that
    // GetDeviceState fills later.
    mpGeraet->SetDataFormat(&c_dfDIMouse2);
    // Foreground access is lost when the window goes to the back, which is why failed polls end in
    // aquiriereMaus.
    mpGeraet->SetCooperativeLevel(fenster, DISCL_EXCLUSIVE | DISCL_FOREGROUND);
    DIPROPDWORD puffer;
    puffer.diph.dwSize = sizeof(DIPROPDWORD);
    puffer.diph.dwHeaderSize = sizeof(DIPROPHEADER);
    puffer.diph.dwHow = DIPH_DEVICE;
    // DirectInput buffers nothing unless a size is set. mSaetze has the same size, so one call can
    // take the whole buffer.
    puffer.dwData = KMaus::mcMausBufferGroesse;
    mpGeraet->SetProperty(DIPROP_BUFFERSIZE, &puffer.diph);
    // The drawn pointer stands where the system's pointer is, from the first poll on and in a window
    // of any size: positions, not motion, mapped onto the screen's pixels.
    DIPROPDWORD modus;
    modus.diph.dwSize = sizeof(DIPROPDWORD);
    modus.diph.dwHeaderSize = sizeof(DIPROPHEADER);
    modus.diph.dwHow = DIPH_DEVICE;
    modus.dwData = DIPROPAXISMODE_ABS;
    // If the device refuses, the records carry motion instead of positions, and
    // verarbeiteMausObjektDatensatz adds them up.
    mAbsolut = SUCCEEDED(mpGeraet->SetProperty(DIPROP_AXISMODE, &modus.diph));
    for (const auto & [achse, groesse] : {std::pair{DIMOFS_X, grafik->getAufloesungX()},
                                          std::pair{DIMOFS_Y, grafik->getAufloesungY()}})
    {
      DIPROPRANGE bereich;
      bereich.diph.dwSize = sizeof(DIPROPRANGE);
      bereich.diph.dwHeaderSize = sizeof(DIPROPHEADER);
      bereich.diph.dwHow = DIPH_BYOFFSET;
      bereich.diph.dwObj = achse;
      bereich.lMin = 0;
      // The range includes its end: a width of 800 gives 0 to 799.
      bereich.lMax = std::max(0, static_cast<int>(groesse) - 1);
      mpGeraet->SetProperty(DIPROP_RANGE, &bereich.diph);
    }
    // Comes last, because DirectInput refuses changes to the format and these properties on an
    // acquired device.
    mpGeraet->Acquire();
  }
  else
  {
    mpGeraet = nullptr;
    CLog::fehler("Maus: kein Geraet; die Maus liefert nur ihre Ruhelage");
  }
  // Start in the middle until the first record arrives; 800 by 600 gives (400, 300).
  mAktuell.setX(mZulaessigerBereich.getPositionX() + mZulaessigerBereich.getBreite() / 2);
  mAktuell.setY(mZulaessigerBereich.getPositionY() + mZulaessigerBereich.getHoehe() / 2);
  mpGrafik->setMausPosition(mAktuell.getMausPositionX(), mAktuell.getMausPositionY());
  mpGrafik->mausZeigerSichtbar(true);
  mLoggen = CHelfer::istGlobalesFlagGesetzt("MausAblaufLoggen");
  mAblaufModus = CHelfer::istGlobalesFlagGesetzt("FesterMausAblauf");
  if (mAblaufModus)
  {
    const CDateiName name{std::string(getAblaufDateiName())};
    CDatei datei(name);
    // The allowed area is still the whole screen here, so the recorded positions are clamped to
    // that.
    mAblauf = leseAblauf(datei, mZulaessigerBereich);
    CLog::info("Mausablauf " + name.getName() + ": " + std::to_string(mAblauf.size()) + " Zustaende");
  }
}

CDIMausVerarbeiter::~CDIMausVerarbeiter()
{
  if (mpGeraet != nullptr)
  {
    // DirectInput wants the device given up before its last reference goes.
    mpGeraet->Unacquire();
    mpGeraet->Release();
    mpGeraet = nullptr;
  }
  if (mLoggen)
    schreibeGeschichte();
}

// Reads "{ < step , state > < step , state > }", the form schreibeGeschichte writes. Missing or
// empty input and "{ }" give an empty list. A broken entry ends the reading, and the whole entries
// before it are kept.
CDIMausVerarbeiter::TAblauf CDIMausVerarbeiter::leseAblauf(std::istream & ein, const CRechteck & bildschirm)
{
  TAblauf ablauf;
  char zeichen = 0;
  if (!(ein >> zeichen) || !(ein >> zeichen))
    return ablauf;
  while (zeichen != '}')
  {
    // The character just read, normally the '<' of an entry, was needed to test for the closing
    // brace; it goes back so the entry can be read from its start.
    ein.unget();
    char trenner = 0;
    std::uint32_t schritt = 0;
    CMausZustand zustand;
    if (!(ein >> trenner >> schritt >> trenner) || !(ein >> zustand) || !(ein >> trenner))
    {
      CLog::fehler("Mausablauf: endet vor seiner schliessenden Klammer; es gelten " + std::to_string(ablauf.size()) +
                   " Zustaende");
      return ablauf;
    }
    begrenzeAblaufZustand(zustand, bildschirm);
    ablauf.emplace_back(schritt, zustand);
    if (!(ein >> zeichen))
      return ablauf;
  }
  return ablauf;
}

// The blanks around each mark keep it apart from the numbers when leseAblauf reads the file with
// formatted input.
void CDIMausVerarbeiter::schreibeGeschichte() const
{
  CDatei datei;
  datei.openForWrite(CDateiName(std::string(getGeschichteDateiName())));
  datei << "{ ";
  for (const auto & [schritt, zustand] : mGeschichte)
    datei << " < " << schritt << " , " << zustand << " >" << '\n' << ' ';
  datei << " }";
  // A stream stays in its error state, so one test after the last write also catches a failure to
  // open or an earlier failed write.
  if (!datei)
    CLog::fehler(std::string("Mausgeschichte ") + getGeschichteDateiName() + " laesst sich nicht schreiben");
}

std::uint32_t CDIMausVerarbeiter::getSchritt() const
{
  // Without a simulation, as in the menus, step 0 stands for the whole time; getErstenMausZustand
  // releases entries of step 0 under the same condition.
  return existiertSimulation() ? getSimulation().getZeitInSchritten() : 0;
}

// Window messages change nothing here; the queue is fed by the device poll and the two klicke
// methods.
void CDIMausVerarbeiter::verarbeiteWndMausMsg(unsigned int, unsigned int, long) {}

void CDIMausVerarbeiter::verarbeiteDIMaus()
{
  DWORD anzahl = 0;
  // Without a device this stays DI_OK with no records, so the poll goes on to queue a state of
  // rest.
  HRESULT ergebnis = DI_OK;
  if (mpGeraet != nullptr)
  {
    // Passes in the room in mSaetze and comes back as the number of records fetched. The flag 0
    // also removes them from the device's buffer.
    anzahl = KMaus::mcMausBufferGroesse;
    ergebnis = mpGeraet->GetDeviceData(sizeof(DIDEVICEOBJECTDATA), mSaetze.data(), &anzahl, 0);
  }
  // Must be compared by itself: DirectInput reports an overflow with a success code, so a check
  // for failure would miss it.
  if (ergebnis == DI_BUFFEROVERFLOW)
  {
    // The records that did arrive still hold whole clicks; only what came after them is lost.
    for (DWORD i = 0; i < anzahl; ++i)
      verarbeiteMausObjektDatensatz(mSaetze[i]);
    // A lost record may have been a press or a release, so the buttons are compared with the
    // device's present state.
    setzeMaustastenSicherRichtig();
    return;
  }
  if (ergebnis != DI_OK)
  {
    // The device was probably lost to another window; this poll queues nothing and the next one
    // tries again.
    aquiriereMaus();
    return;
  }
  for (DWORD i = 0; i < anzahl; ++i)
    verarbeiteMausObjektDatensatz(mSaetze[i]);
  // After a normal poll the consumer finds at least one state, even if the mouse did not move.
  if (mSchlange.empty())
    reiheEin(false);
  mpGrafik->setMausPosition(mAktuell.getMausPositionX(), mAktuell.getMausPositionY());
}

void CDIMausVerarbeiter::reiheEin(bool mitAenderung)
{
  // Drops the marks of the last button change; otherwise a poll without records would report the
  // same press again.
  if (!mitAenderung)
    mAktuell.reset();
  mSchlange.push_back(mAktuell);
}

void CDIMausVerarbeiter::verarbeiteMausObjektDatensatz(const DIDEVICEOBJECTDATA & satz)
{
  // Has to be read before reset() clears it, as it decides whether the newest queued state may be
  // replaced. Moves to 10 and 12, a press and a move to 13 leave two states: the press at 12 and
  // the move to 13.
  const bool vorherGeaendert = mAktuell.wurdeLinkeMausTasteGedrueckt() || mAktuell.wurdeLinkeMausTasteLosgelassen() ||
                               mAktuell.wurdeRechteMausTasteGedrueckt() || mAktuell.wurdeRechteMausTasteLosgelassen() ||
                               mAktuell.wurdeMittlereMausTasteGedrueckt() || mAktuell.wurdeMittlereMausTasteLosgelassen();
  mAktuell.reset();
  const auto wert = static_cast<std::int32_t>(satz.dwData);
  // DirectInput sets the high bit of the low byte while a button is down.
  const bool unten = (satz.dwData & 0x80) != 0;
  switch (satz.dwOfs)
  {
  case DIMOFS_X:
    // In relative mode a value of 5 at position 100 gives 105; in absolute mode 5 is the position
    // itself.
    mAktuell.setX(begrenzeMaus(mAbsolut ? wert : mAktuell.getMausPositionX() + wert, mZulaessigerBereich.getPositionX(),
                               mZulaessigerBereich.getRechts()));
    break;
  case DIMOFS_Y:
    mAktuell.setY(begrenzeMaus(mAbsolut ? wert : mAktuell.getMausPositionY() + wert, mZulaessigerBereich.getPositionY(),
                               mZulaessigerBereich.getUnten()));
    break;
  case DIMOFS_Z:
    mAktuell.setRad(begrenzeMaus(mAktuell.getMausRadPosition() + wert / KMaus::mcMausRadEinzelSchrittLaenge,
                                 KMaus::mcMinMausRad, KMaus::mcMaxMausRad));
    break;
  case DIMOFS_ZEIGER_IM_FENSTER: mAktuell.setZeigerImFenster(satz.dwData != 0); break;
  case DIMOFS_BUTTON0:
    mAktuell.setLinksGeradeGeaendert(true);
    mAktuell.setLinks(unten);
    // Cleared on every change of the button, so a release does not carry the mark of the press
    // before it.
    mAktuell.setLinkerDoppelKlick(false);
    if (unten)
    {
      // Soon after the last press and near it: whether the same view takes both presses is for the
      // view tree to say when it hands the press out, not for a poll that may hold several clicks.
      const std::uint32_t jetzt = GetTickCount();
      const CIntvector2D abstand = mAktuell.getMausPosition() - mOrtLetzterLinkerKlick;
      // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 it
      // is 32 milliseconds. The distance is tested on each axis separately.
      if (mLetzterLinkerKlickGilt && jetzt - mZeitLetzterLinkerKlick < mDoppelKlickZeit &&
          std::abs(abstand.getX()) <= KMaus::mcDoppelKlickAbstand && std::abs(abstand.getY()) <= KMaus::mcDoppelKlickAbstand)
        mAktuell.setLinkerDoppelKlick(true);
      // Each press becomes the reference for the next one, also when it was a double click itself:
      // three quick presses give two double clicks.
      mZeitLetzterLinkerKlick = jetzt;
      mOrtLetzterLinkerKlick = mAktuell.getMausPosition();
      mLetzterLinkerKlickGilt = true;
    }
    break;
  case DIMOFS_BUTTON1:
    mAktuell.setRechtsGeradeGeaendert(true);
    mAktuell.setRechts(unten);
    break;
  case DIMOFS_BUTTON2:
    mAktuell.setMitteGeradeGeaendert(true);
    mAktuell.setMitte(unten);
    break;
  default: break;
  }
  // Consecutive motion collapses into one state; every state with a button change stays.
  if (!vorherGeaendert && !mSchlange.empty())
    mSchlange.pop_back();
  // The replaced state loses nothing, because mAktuell already contains its position.
  reiheEin(true);
}

void CDIMausVerarbeiter::setzeMaustastenSicherRichtig()
{
  DIMOUSESTATE2 zustand;
  if (mpGeraet == nullptr || FAILED(mpGeraet->GetDeviceState(sizeof(zustand), &zustand)))
  {
    aquiriereMaus();
    return;
  }
  mAktuell.reset();
  mAktuell.setLinkerDoppelKlick(false);
  // The lost records may have held a press, so the next one must not be paired with the last press
  // known here.
  mLetzterLinkerKlickGilt = false;
  const bool links = (zustand.rgbButtons[0] & 0x80) != 0;
  const bool rechts = (zustand.rgbButtons[1] & 0x80) != 0;
  const bool mitte = (zustand.rgbButtons[2] & 0x80) != 0;
  // Only a real difference counts as a change; marking a button that is still held would report a
  // second press.
  if (links != mAktuell.istLinkeMausTasteGedrueckt())
  {
    mAktuell.setLinksGeradeGeaendert(true);
    mAktuell.setLinks(links);
  }
  if (rechts != mAktuell.istRechteMausTasteGedrueckt())
  {
    mAktuell.setRechtsGeradeGeaendert(true);
    mAktuell.setRechts(rechts);
  }
  if (mitte != mAktuell.istMittlereMausTasteGedrueckt())
  {
    mAktuell.setMitteGeradeGeaendert(true);
    mAktuell.setMitte(mitte);
  }
  // One state can carry changes of several buttons here, and it is queued even if none differed.
  reiheEin(true);
}

void CDIMausVerarbeiter::aquiriereMaus()
{
  // Once per poll: while another window has the foreground the answer stays the same.
  if (mpGeraet != nullptr)
    mpGeraet->Acquire();
}

void CDIMausVerarbeiter::klickeLinks(CIntvector2D position)
{
  mAktuell.setX(position.getX());
  mAktuell.setY(position.getY());
  // Pairs of held and just changed: at rest, pressed, held, released, at rest. The views thus see
  // the same course as with a real click.
  const bool stufen[5][2] = {{false, false}, {true, true}, {true, false}, {false, true}, {false, false}};
  for (const auto & stufe : stufen)
  {
    mAktuell.setLinks(stufe[0]);
    mAktuell.setLinksGeradeGeaendert(stufe[1]);
    // Pushed directly, since reiheEin(false) would clear the change mark set just above.
    mSchlange.push_back(mAktuell);
  }
  mAktuell.reset();
}

void CDIMausVerarbeiter::klickeRechts(CIntvector2D position)
{
  mAktuell.setX(position.getX());
  mAktuell.setY(position.getY());
  // The same five stages as in klickeLinks, for the right button.
  const bool stufen[5][2] = {{false, false}, {true, true}, {true, false}, {false, true}, {false, false}};
  for (const auto & stufe : stufen)
  {
    mAktuell.setRechts(stufe[0]);
    mAktuell.setRechtsGeradeGeaendert(stufe[1]);
    mSchlange.push_back(mAktuell);
  }
  mAktuell.reset();
}

// The pointer leads into the queue itself and is good until loescheErstenMausZustand removes that
// state. Null means nothing is due.
CMausZustand * CDIMausVerarbeiter::getErstenMausZustand()
{
  if (!istAblauf())
    return mSchlange.empty() ? nullptr : &mSchlange.front();
  if (mAblauf.empty())
    return nullptr;
  // An entry of step 120 is held back at step 100 and handed out from step 120 on, also if that
  // exact step was missed.
  if (existiertSimulation())
    return mAblauf.front().first <= getSchritt() ? &mAblauf.front().second : nullptr;
  // Without a simulation no time passes, so entries of step 0 alternate with null: a caller that
  // reads until null gets one per round. Later entries wait for a simulation.
  if (mAblauf.front().first == 0 && !mAblaufSperre)
  {
    mAblaufSperre = true;
    return &mAblauf.front().second;
  }
  mAblaufSperre = false;
  return nullptr;
}

void CDIMausVerarbeiter::loescheErstenMausZustand()
{
  if (istAblauf())
  {
    if (mAblauf.empty())
      return;
    // Read before the removal: the next entry comes from the file and does not know which view
    // holds the input.
    IView * halter = mAblauf.front().second.getViewDieEingabeHat();
    IView * klick = mAblauf.front().second.getViewLetzterKlick();
    mAblauf.pop_front();
    if (!mAblauf.empty())
    {
      mAblauf.front().second.setViewDieEingabeHat(halter);
      mAblauf.front().second.setViewLetzterKlick(klick);
    }
    return;
  }
  if (mSchlange.empty())
    return;
  IView * halter = mSchlange.front().getViewDieEingabeHat();
  IView * klick = mSchlange.front().getViewLetzterKlick();
  // Logged when consumed, with the step of that moment, so a replay can release the state at the
  // same step.
  if (mLoggen)
    mGeschichte.emplace_back(getSchritt(), mSchlange.front());
  mSchlange.pop_front();
  // The waiting states were copied before the consumer noted its views, so they need them handed
  // on. With the queue empty they go to mAktuell, from which later states are copied.
  CMausZustand & naechster = mSchlange.empty() ? mAktuell : mSchlange.front();
  naechster.setViewDieEingabeHat(halter);
  naechster.setViewLetzterKlick(klick);
}

void CDIMausVerarbeiter::setViewDieEingabeHat(IView * view)
{
  if (istAblauf())
  {
    // In a replay mAktuell is not handed out, so the view is noted in the entry at the front.
    if (!mAblauf.empty())
      mAblauf.front().second.setViewDieEingabeHat(view);
    return;
  }
  mAktuell.setViewDieEingabeHat(view);
}

void CDIMausVerarbeiter::setZulaessigerMausBereich(const CRechteck & bereich)
{
  mZulaessigerBereich = bereich;
  // The system's pointer is never held in the area, only the drawn one: when the area changes, the
  // drawn pointer goes where the system's pointer stands now (kept inside the area), without waiting
  // for the next move. After a drag that held it above the status bar it follows the pointer again.
  DIMOUSESTATE2 zustand;
  // Without absolute mode lX and lY are motion, not a place, and in a replay the file decides the
  // position. The new area applies in these cases too.
  if (!mAbsolut || mpGeraet == nullptr || istAblauf() || FAILED(mpGeraet->GetDeviceState(sizeof(zustand), &zustand)))
    return;
  // Changes only the running state; the drawn pointer follows at the next normal poll, and states
  // already queued keep their positions.
  mAktuell.setX(begrenzeMaus(zustand.lX, bereich.getPositionX(), bereich.getRechts()));
  mAktuell.setY(begrenzeMaus(zustand.lY, bereich.getPositionY(), bereich.getUnten()));
}

const CRechteck & CDIMausVerarbeiter::getZulaessigerMausBereich() const { return mZulaessigerBereich; }

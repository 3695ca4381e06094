// The static pointers of the client bases whose services live elsewhere in the library.
#include "gui/framework/views/AAngestelltenBefehlsFabrikKlient.h"
#include "gui/framework/views/AAudioMeldungsKlient.h"
#include "gui/framework/views/ACursorWaehlerKlient.h"
#include "gui/framework/views/AEingabeKlient.h"
#include "gui/framework/views/AGUIFabrikKlient.h"
#include "gui/framework/views/AOptionenMenueKlient.h"
#include "gui/framework/views/ASpielAnsichtKlient.h"
#include "gui/framework/views/ASpielZustandKlient.h"

// Each static member needs exactly one definition in the program. A null constant is set before
// any dynamic initialisation runs, so even early code reads null here and not an indeterminate
// value.
CGUIFabrik * AGUIFabrikKlient::mspGUIFabrik = nullptr;
CEingabe * AEingabeKlient::mspEingabe = nullptr;
CSpielAnsicht * ASpielAnsichtKlient::mspSpielAnsicht = nullptr;
CSpielZustand * ASpielZustandKlient::mpSpielZustand = nullptr;
COptionenMenue * AOptionenMenueKlient::mpOptionenMenue = nullptr;
CAngestelltenBefehlsFabrik * AAngestelltenBefehlsFabrikKlient::mpAngestelltenBefehlsFabrik = nullptr;
CAudioMeldungsGenerator * AAudioMeldungsKlient::mpAudioMeldungsGenerator = nullptr;
// Go by the type and not the member name here: the pointer refers to a CStrassenTexturVerwaltung.
CStrassenTexturVerwaltung * ACursorWaehlerKlient::mpCursorWaehler = nullptr;

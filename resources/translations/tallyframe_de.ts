<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <location filename="../../windows/aboutwindow.cpp" line="+30"/>
        <source>2026
The
Tallyframe
authors</source>
        <extracomment>The copyright holders, beside a circled C: one word to a line, the year first and the program&apos;s name kept.</extracomment>
        <translation>2026
Die
Tallyframe-
Autoren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>See the README</source>
        <extracomment>Where to reach the authors: the README file that comes with the program.</extracomment>
        <translation>Siehe README</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Yeah, Yeah, Yeah...</source>
        <extracomment>The About window&apos;s title, a cheerful shrug.</extracomment>
        <translation>Ja, ja, ja...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A smiling kid</source>
        <extracomment>What a screen reader says of the About window&apos;s picture.</extracomment>
        <translation>Ein lächelndes Kind</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copyright</source>
        <extracomment>What a screen reader says of the circled C.</extracomment>
        <translation>Copyright</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>What a handsome kid!</source>
        <extracomment>The About window&apos;s OK button, said of the picture of a smiling kid above it.</extracomment>
        <translation>Was für ein hübsches Kind!</translation>
    </message>
</context>
<context>
    <name>AddressField</name>
    <message>
        <location filename="../../calculator/addressfield.cpp" line="+318"/>
        <source>Copy &amp;Address</source>
        <translation>A&amp;dresse kopieren</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Not pasted: the text is too long to be an address</source>
        <translation>Nicht eingefügt: Der Text ist zu lang für eine Adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not pasted: %1 has more digits than an address field holds</source>
        <translation>Nicht eingefügt: %1 hat mehr Ziffern, als ein Adressfeld fasst</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message numerus="yes">
        <location filename="../../calculator/form1.cpp" line="+53"/>
        <source>%n hour(s)</source>
        <extracomment>Spoken by a screen reader after Figure, as the first of four parts: &quot;1 hour 0 minutes 5 seconds 2 frames&quot;.</extracomment>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n minute(s)</source>
        <extracomment>The offset&apos;s minutes, spoken after its hours.</extracomment>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n second(s)</source>
        <extracomment>The offset&apos;s seconds, spoken after its minutes.</extracomment>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n frame(s)</source>
        <extracomment>The offset&apos;s timecode frames (30 to the second), spoken last.</extracomment>
        <translation>
            <numerusform>%n Frame</numerusform>
            <numerusform>%n Frames</numerusform>
        </translation>
    </message>
    <message>
        <location line="+129"/>
        <source>End the program (%1)</source>
        <translation>Programm beenden (%1)</translation>
    </message>
    <message>
        <location filename="../../calculator/form1layout.h" line="+36"/>
        <source>not figured</source>
        <extracomment>Said of the OFFSET caption while no offset has been figured since the start or Reset.</extracomment>
        <translation>nicht berechnet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>figured</source>
        <extracomment>Said of the OFFSET caption once Figure has worked out an offset.</extracomment>
        <translation>berechnet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>offset cleared</source>
        <extracomment>Spoken by a screen reader after Reset has set the offset fields back to 00.</extracomment>
        <translation>Offset gelöscht</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Master hours</source>
        <translation>Master-Stunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>Enter a number from 0-24</source>
        <translation>Geben Sie eine Zahl von 0 bis 24 ein</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Master minutes</source>
        <translation>Master-Minuten</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+6"/>
        <location line="+2"/>
        <source>Enter a number from 0-59</source>
        <translation>Geben Sie eine Zahl von 0 bis 59 ein</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Master seconds</source>
        <translation>Master-Sekunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Master frames</source>
        <translation>Master-Frames</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>Enter a number from 0-29</source>
        <translation>Geben Sie eine Zahl von 0 bis 29 ein</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Slave hours</source>
        <translation>Slave-Stunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slave minutes</source>
        <translation>Slave-Minuten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slave seconds</source>
        <translation>Slave-Sekunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slave frames</source>
        <translation>Slave-Frames</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Offset hours</source>
        <translation>Offset-Stunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Offset minutes</source>
        <translation>Offset-Minuten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Offset seconds</source>
        <translation>Offset-Sekunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Offset frames</source>
        <translation>Offset-Frames</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>MASTER ADDRESS</source>
        <extracomment>Caption over the master&apos;s timecode address: the reference machine the slave is locked to. Capitals, as drawn.</extracomment>
        <translation>MASTER-ADRESSE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SLAVE ADDRESS</source>
        <extracomment>Caption over the slave&apos;s timecode address: the machine that follows the master.</extracomment>
        <translation>SLAVE-ADRESSE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OFFSET</source>
        <extracomment>Caption over the offset between the two addresses; it turns red once figured.</extracomment>
        <translation>OFFSET</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+5"/>
        <location line="+6"/>
        <source>Hrs</source>
        <extracomment>Abbreviation of hours under an hours field, in room for about three letters.</extracomment>
        <translation>Std.</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+4"/>
        <location line="+6"/>
        <source>Mins</source>
        <extracomment>Abbreviation of minutes under a minutes field, in room for about four letters.</extracomment>
        <translation>Min.</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+3"/>
        <location line="+6"/>
        <source>Secs</source>
        <extracomment>Abbreviation of seconds under a seconds field, in room for about four letters.</extracomment>
        <translation>Sek.</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>Frames</source>
        <extracomment>Timecode frames (30 to the second) under a frames field, in room for about six letters.</extracomment>
        <translation>Frames</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Figure</source>
        <extracomment>The button that works out the offset (a verb, as in &quot;figure it out&quot;); a short word.</extracomment>
        <translation>Rechnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset</source>
        <extracomment>The button that sets every field back to 00; a short word.</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quit</source>
        <extracomment>The button that ends the program; a short word.</extracomment>
        <translation>Ende</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Options</source>
        <extracomment>The one menu of the menu bar; &amp; marks the access key (Alt and the letter).</extracomment>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Instructions</source>
        <extracomment>Opens the Instructions window; the access keys of the menu&apos;s three entries differ.</extracomment>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Default to &amp;1 Hour</source>
        <extracomment>Sets the hours of both addresses to 01, the hour programmes commonly start at.</extracomment>
        <translation>&amp;1 Stunde als Vorgabe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About</source>
        <extracomment>Opens the About window.</extracomment>
        <translation>&amp;Über</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <location filename="../../windows/instructionswindow.cpp" line="+32"/>
        <source>1. Enter Master Time Code Address.</source>
        <extracomment>The first step; &quot;Time Code Address&quot; is the timecode of the master machine.</extracomment>
        <translation>1. Master-Adresse eingeben.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+8"/>
        <source>Tab between fields</source>
        <extracomment>A hint under the first and second steps: the Tab key moves to the next field.</extracomment>
        <translation>Tab: nächstes Feld</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>2. Enter Slave Time Code Address.</source>
        <translation>2. Slave-Adresse eingeben.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>3. Click &quot;Figure&quot;</source>
        <extracomment>&quot;Figure&quot; is the calculator&apos;s button of that name: the same word as on the button.</extracomment>
        <translation>3. „Rechnen“ klicken</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>If you make a mistake, click &quot;Reset&quot; and start over.</source>
        <extracomment>&quot;Reset&quot; is the calculator&apos;s button of that name: the same word as on the button.</extracomment>
        <translation>Bei einem Fehler „Löschen“ klicken und neu beginnen.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OffsetField</name>
    <message>
        <location filename="../../calculator/offsetfield.cpp" line="+45"/>
        <source>Copy &amp;Offset</source>
        <translation>&amp;Offset kopieren</translation>
    </message>
</context>
</TS>

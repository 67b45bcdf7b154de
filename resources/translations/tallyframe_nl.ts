<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>2026
The
Tallyframe
authors</source>
        <extracomment>The copyright holders, beside a circled C: the year on the first line, then three lines at most of about ten letters each, the program&apos;s name kept.</extracomment>
        <translation>2026
De auteurs
van
Tallyframe</translation>
    </message>
    <message>
        <source>See the README</source>
        <extracomment>Where to reach the authors: the README file that comes with the program. One line of about 18 letters.</extracomment>
        <translation>Zie de README</translation>
    </message>
    <message>
        <source>Yeah, Yeah, Yeah...</source>
        <extracomment>The About window&apos;s title, a cheerful shrug; about 25 letters show whole.</extracomment>
        <translation>Ja, ja, ja...</translation>
    </message>
    <message>
        <source>A smiling kid</source>
        <extracomment>What a screen reader says of the About window&apos;s picture.</extracomment>
        <translation>Een lachend kind</translation>
    </message>
    <message>
        <source>Copyright</source>
        <extracomment>What a screen reader says of the circled C.</extracomment>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>What a handsome kid!</source>
        <extracomment>The About window&apos;s OK button, said of the picture of a smiling kid above it. One line of about 25 letters.</extracomment>
        <translation>Wat een knap kind!</translation>
    </message>
</context>
<context>
    <name>AddressField</name>
    <message>
        <source>Copy &amp;Address</source>
        <translation>&amp;Adres kopiëren</translation>
    </message>
    <message>
        <source>Not pasted: %1 has more digits than an address field holds</source>
        <translation>Niet geplakt: %1 heeft meer cijfers dan in een adresveld passen</translation>
    </message>
    <message>
        <source>Not pasted: the text is too long to be an address</source>
        <translation>Niet geplakt: de tekst is te lang voor een adres</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The option -%1 is not taken: the calculator draws in the screen&apos;s own visual, and Qt crashes on a visual that the screen lacks.</source>
        <translation>De optie -%1 wordt niet geaccepteerd: de calculator tekent in de eigen visual van het scherm, en Qt crasht op een visual die het scherm niet heeft.</translation>
    </message>
    <message>
        <source>The option -%1 is not taken: the calculator keeps a look and a layout of its own.</source>
        <translation>De optie -%1 wordt niet geaccepteerd: de calculator heeft een eigen uiterlijk en een eigen indeling.</translation>
    </message>
    <message>
        <source>The option -%1 is not taken: the calculator has an icon of its own.</source>
        <translation>De optie -%1 wordt niet geaccepteerd: de calculator heeft een eigen pictogram.</translation>
    </message>
    <message>
        <source>The option -%1 is not taken: the calculator opens only with the platform plugins installed with Qt.</source>
        <translation>De optie -%1 wordt niet geaccepteerd: de calculator start alleen met de platform-plug-ins die met Qt zijn geïnstalleerd.</translation>
    </message>
    <message>
        <source>The option -%1 is not taken: the calculator takes its input from the platform plugin alone.</source>
        <translation>De optie -%1 wordt niet geaccepteerd: de calculator krijgt zijn invoer alleen van de platform-plug-in.</translation>
    </message>
    <message>
        <source>The option -%1 is not taken: the calculator has no QML to debug.</source>
        <translation>De optie -%1 wordt niet geaccepteerd: de calculator heeft geen QML om te debuggen.</translation>
    </message>
    <message>
        <source>The option -%1 is not taken: the calculator loads no test library.</source>
        <translation>De optie -%1 wordt niet geaccepteerd: de calculator laadt geen testbibliotheek.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Typ ‘%1 --help’ voor meer informatie.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Onverwacht argument ‘%1’.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]
Works out the offset between a master and a slave SMPTE timecode address.

Options:
  -h, --help     Show this help and exit.
  -v, --version  Show the version and exit.

Qt&apos;s own options, such as -platform and -style, apply as well.
</source>
        <extracomment>The options&apos; names stay as they are, and the two columns stay aligned.</extracomment>
        <translation>Gebruik: %1 [opties]
Berekent de offset tussen een master- en een slave-SMPTE-timecodeadres.

Opties:
  -h, --help     Deze hulp tonen en afsluiten.
  -v, --version  De versie tonen en afsluiten.

De eigen opties van Qt, zoals -platform en -style, gelden ook.
</translation>
    </message>
    <message>
        <source>Tallyframe %1
</source>
        <translation>Tallyframe %1
</translation>
    </message>
    <message>
        <source>The option -%1 takes a geometry such as 400x300+10+10, not &apos;%2&apos;.</source>
        <translation>De optie -%1 verwacht een geometrie zoals 400x300+10+10, niet ‘%2’.</translation>
    </message>
    <message>
        <source>The option -%1 takes a platform plugin&apos;s name alone, not &apos;%2&apos;: its parameters, such as a screen&apos;s size, are not taken from the command line.</source>
        <translation>De optie -%1 verwacht alleen de naam van een platform-plug-in, niet ‘%2’: de parameters ervan, zoals de grootte van een scherm, worden niet van de opdrachtregel overgenomen.</translation>
    </message>
    <message>
        <source>The option -%1 asks for &apos;%2&apos;, which reaches beyond the screens (%3 by %4 pixels).</source>
        <translation>De optie -%1 vraagt om ‘%2’, wat buiten de schermen valt (%3 × %4 pixels).</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>cannot open the calculator: Qt has no platform plugin named &apos;%1&apos; (it has %2)</source>
        <extracomment>%1 is the plugin&apos;s name as given, %2 Qt&apos;s list of the platform plugins it has.</extracomment>
        <translation>kan de calculator niet openen: Qt heeft geen platform-plug-in met de naam ‘%1’ (wel: %2)</translation>
    </message>
    <message>
        <source>%1 unset</source>
        <extracomment>An environment variable (%1) that is not set, named where no display opens.</extracomment>
        <translation>%1 niet ingesteld</translation>
    </message>
    <message>
        <source>cannot open the calculator: no usable display (%1)</source>
        <extracomment>%1 names the environment variables that choose the display, with their values.</extracomment>
        <translation>kan de calculator niet openen: geen bruikbaar display (%1)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <extracomment>The offset&apos;s hours with their unit, %1 of the spoken offset &quot;%1 %2 %3 %4&quot;.</extracomment>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <extracomment>The offset&apos;s minutes with their unit, %2 of the spoken offset.</extracomment>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <extracomment>The offset&apos;s seconds with their unit, %3 of the spoken offset.</extracomment>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s)</source>
        <extracomment>The offset&apos;s timecode frames (30 to the second) with their unit, %4 of the spoken offset.</extracomment>
        <translation>
            <numerusform>%n frame</numerusform>
            <numerusform>%n frames</numerusform>
        </translation>
    </message>
    <message>
        <source>End the program (%1)</source>
        <translation>Programma afsluiten (%1)</translation>
    </message>
    <message>
        <source>not figured</source>
        <extracomment>Said of the OFFSET caption while no offset has been figured since the start or Reset.</extracomment>
        <translation>niet berekend</translation>
    </message>
    <message>
        <source>figured</source>
        <extracomment>Said of the OFFSET caption once Figure has worked out an offset.</extracomment>
        <translation>berekend</translation>
    </message>
    <message>
        <source>offset cleared</source>
        <extracomment>Spoken by a screen reader after Reset has set the offset fields back to 00.</extracomment>
        <translation>offset op nul gezet</translation>
    </message>
    <message>
        <source>Master hours</source>
        <extracomment>What a screen reader calls the master&apos;s hours field, as it calls each field by its address and unit; no room limit.</extracomment>
        <translation>Masteruren</translation>
    </message>
    <message>
        <source>Enter a number from 0-24</source>
        <extracomment>The warning box of an hours field over 24; the box grows to fit.</extracomment>
        <translation>Voer een getal van 0 tot en met 24 in</translation>
    </message>
    <message>
        <source>Master minutes</source>
        <translation>Masterminuten</translation>
    </message>
    <message>
        <source>Enter a number from 0-59</source>
        <extracomment>The warning box of a minutes or seconds field over 59; the box grows to fit.</extracomment>
        <translation>Voer een getal van 0 tot en met 59 in</translation>
    </message>
    <message>
        <source>Master seconds</source>
        <translation>Masterseconden</translation>
    </message>
    <message>
        <source>Master frames</source>
        <translation>Masterframes</translation>
    </message>
    <message>
        <source>Enter a number from 0-29</source>
        <extracomment>The warning box of a frames field over 29; the box grows to fit.</extracomment>
        <translation>Voer een getal van 0 tot en met 29 in</translation>
    </message>
    <message>
        <source>Slave hours</source>
        <extracomment>What a screen reader calls the slave&apos;s hours field; no room limit.</extracomment>
        <translation>Slave-uren</translation>
    </message>
    <message>
        <source>Slave minutes</source>
        <translation>Slaveminuten</translation>
    </message>
    <message>
        <source>Slave seconds</source>
        <translation>Slaveseconden</translation>
    </message>
    <message>
        <source>Slave frames</source>
        <translation>Slaveframes</translation>
    </message>
    <message>
        <source>Offset hours</source>
        <extracomment>What a screen reader calls the offset&apos;s hours field; no room limit.</extracomment>
        <translation>Offseturen</translation>
    </message>
    <message>
        <source>Offset minutes</source>
        <translation>Offsetminuten</translation>
    </message>
    <message>
        <source>Offset seconds</source>
        <translation>Offsetseconden</translation>
    </message>
    <message>
        <source>Offset frames</source>
        <translation>Offsetframes</translation>
    </message>
    <message>
        <source>MASTER ADDRESS</source>
        <extracomment>Caption over the master&apos;s timecode address: the reference machine the slave is locked to. Capitals, as drawn, on one line clear of the Figure button beside it: about 16 capitals.</extracomment>
        <translation>MASTERADRES</translation>
    </message>
    <message>
        <source>SLAVE ADDRESS</source>
        <extracomment>Caption over the slave&apos;s timecode address: the machine that follows the master. Capitals on one line clear of the Reset button: about 16 capitals.</extracomment>
        <translation>SLAVEADRES</translation>
    </message>
    <message>
        <source>OFFSET</source>
        <extracomment>Caption over the offset between the two addresses; it turns red once figured. Capitals on one line clear of the Quit button: about 12 capitals.</extracomment>
        <translation>OFFSET</translation>
    </message>
    <message>
        <source>Hrs</source>
        <extracomment>Abbreviation of hours under an hours field, in room for about three letters.</extracomment>
        <translation>Uur</translation>
    </message>
    <message>
        <source>Mins</source>
        <extracomment>Abbreviation of minutes under a minutes field, in room for about four letters.</extracomment>
        <translation>Min</translation>
    </message>
    <message>
        <source>Secs</source>
        <extracomment>Abbreviation of seconds under a seconds field, in room for about four letters.</extracomment>
        <translation>Sec</translation>
    </message>
    <message>
        <source>Frames</source>
        <extracomment>Timecode frames (30 to the second) under a frames field, in room for about six letters or three Japanese characters.</extracomment>
        <translation>Frames</translation>
    </message>
    <message>
        <source>Figure</source>
        <extracomment>The button that works out the offset (a verb, as in &quot;figure it out&quot;); a short word: room for about six letters or three Japanese characters.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The button that sets every field back to 00; a short word: room for about six letters or three Japanese characters. Not Qt&apos;s word for Delete, in the fields&apos; context menu.</extracomment>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>The button that ends the program, the desktop&apos;s word for it; a short word: about eight letters fit, a longer one is drawn smaller.</extracomment>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>The one menu of the menu bar; &amp; marks the access key (Alt and the letter).</extracomment>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <extracomment>Opens the Instructions window; the access keys of the menu&apos;s three entries differ.</extracomment>
        <translation>&amp;Uitleg</translation>
    </message>
    <message>
        <source>Default to &amp;1 Hour</source>
        <extracomment>Sets the hours of both addresses to 01, the hour programmes commonly start at.</extracomment>
        <translation>Standaard &amp;1 uur</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Opens the About window.</extracomment>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>%1 %2 %3 %4</source>
        <extracomment>Spoken by a screen reader after Figure: %1 the offset&apos;s hours, %2 its minutes, %3 its seconds and %4 its frames, each with its unit (&quot;1 hour&quot;, &quot;0 minutes&quot;, &quot;5 seconds&quot;, &quot;2 frames&quot;). Order and join them as the language says an offset; no room limit.</extracomment>
        <translation>%1 %2 %3 %4</translation>
    </message>
    <message>
        <source>Figure the offset (%1)</source>
        <extracomment>Figure&apos;s tooltip, which screen readers read as its description; %1 is the key that does what holding Figure does, from anywhere in the window.</extracomment>
        <translation>Offset berekenen (%1)</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>1. Enter Master Time Code Address.</source>
        <extracomment>The first step; &quot;Time Code Address&quot; is the timecode of the master machine. Three lines at most of about 16 letters (8 Japanese characters); Japanese sets its own line breaks, between phrases.</extracomment>
        <translation>1. Voer het timecode-adres van de master in.</translation>
    </message>
    <message>
        <source>Tab between fields</source>
        <extracomment>A hint under the first and second steps: the Tab key moves to the next field. One line of about 18 letters (9 Japanese characters).</extracomment>
        <translation>Tab: volgend veld</translation>
    </message>
    <message>
        <source>2. Enter Slave Time Code Address.</source>
        <extracomment>The second step, as the first. Up to three lines of about 15 letters (8 Japanese characters); Japanese sets its own line breaks, between phrases.</extracomment>
        <translation>2. Voer het timecode-adres van de slave in.</translation>
    </message>
    <message>
        <source>3. Click &quot;Figure&quot;</source>
        <extracomment>&quot;Figure&quot; is the calculator&apos;s button of that name: the same word as on the button. One line of about 16 letters, quotes included (8 Japanese characters).</extracomment>
        <translation>3. Klik op ‘Start’</translation>
    </message>
    <message>
        <source>If you make a mistake, click &quot;Reset&quot; and start over.</source>
        <extracomment>&quot;Reset&quot; is the calculator&apos;s button of that name: the same word as on the button. Up to four lines of about 15 letters (8 Japanese characters); Japanese sets its own line breaks, between phrases.</extracomment>
        <translation>Vergist u zich, klik dan op ‘Reset’ en begin opnieuw.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <extracomment>The window&apos;s title; the window is narrow, so only about ten letters show whole.</extracomment>
        <translation>Uitleg</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the window; a short word.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OffsetField</name>
    <message>
        <source>Copy &amp;Offset</source>
        <translation>&amp;Offset kopiëren</translation>
    </message>
</context>
</TS>

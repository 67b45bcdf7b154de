<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
Los
autores
de
Tallyframe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>See the README</source>
        <extracomment>Where to reach the authors: the README file that comes with the program.</extracomment>
        <translation>Consulte el README</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Yeah, Yeah, Yeah...</source>
        <extracomment>The About window&apos;s title, a cheerful shrug.</extracomment>
        <translation>Sí, sí, sí...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A smiling kid</source>
        <extracomment>What a screen reader says of the About window&apos;s picture.</extracomment>
        <translation>Un niño sonriente</translation>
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
        <translation>¡Qué niño tan guapo!</translation>
    </message>
</context>
<context>
    <name>AddressField</name>
    <message>
        <location filename="../../calculator/addressfield.cpp" line="+318"/>
        <source>Copy &amp;Address</source>
        <translation>Copiar dir&amp;ección</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Not pasted: %1 has more digits than an address field holds</source>
        <translation>No se ha pegado: %1 tiene más dígitos de los que admite un campo de dirección</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../../app/commandline.cpp" line="+40"/>
        <source>The option -%1 is not taken: the calculator draws in the screen&apos;s own visual, and Qt crashes on a visual that the screen lacks.</source>
        <translation>No se admite la opción -%1: la calculadora dibuja en el visual propio de la pantalla, y Qt falla con un visual que la pantalla no tiene.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The option -%1 is not taken: the calculator keeps a look and a layout of its own.</source>
        <translation>No se admite la opción -%1: la calculadora tiene un aspecto y una disposición propios.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+3"/>
        <source>The option -%1 is not taken: the calculator has an icon of its own.</source>
        <translation>No se admite la opción -%1: la calculadora tiene un icono propio.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The option -%1 is not taken: the calculator opens only with the platform plugins installed with Qt.</source>
        <translation>No se admite la opción -%1: la calculadora solo se abre con los complementos de plataforma instalados con Qt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The option -%1 is not taken: the calculator takes its input from the platform plugin alone.</source>
        <translation>No se admite la opción -%1: la calculadora recibe la entrada solo del complemento de plataforma.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The option -%1 is not taken: the calculator has no QML to debug.</source>
        <translation>No se admite la opción -%1: la calculadora no tiene QML que depurar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The option -%1 is not taken: the calculator loads no test library.</source>
        <translation>No se admite la opción -%1: la calculadora no carga ninguna biblioteca de pruebas.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Pruebe «%1 --help» para más información.</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Usage: %1 [options]
Works out the offset between a master and a slave SMPTE timecode address.

Options:
  -h, --help     Show this help and exit.
  -v, --version  Show the version and exit.

Qt&apos;s own options, such as -platform and -style, apply as well.
</source>
        <extracomment>The options&apos; names stay as they are, and the two columns stay aligned.</extracomment>
        <translation>Uso: %1 [opciones]
Calcula el desfase entre una dirección de timecode SMPTE maestro y una esclavo.

Opciones:
  -h, --help     Muestra esta ayuda y sale.
  -v, --version  Muestra la versión y sale.

También valen las opciones propias de Qt, como -platform y -style.
</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Tallyframe %1
</source>
        <translation>Tallyframe %1
</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The option -%1 takes a geometry such as 400x300+10+10, not &apos;%2&apos;.</source>
        <translation>La opción -%1 espera una geometría como 400x300+10+10, no «%2».</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The option -%1 takes a platform plugin&apos;s name alone, not &apos;%2&apos;: its parameters, such as a screen&apos;s size, are not taken from the command line.</source>
        <translation>La opción -%1 solo admite el nombre de un complemento de plataforma, no «%2»: sus parámetros, como el tamaño de una pantalla, no se toman de la línea de órdenes.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The option -%1 asks for &apos;%2&apos;, which reaches beyond the screens (%3 by %4 pixels).</source>
        <translation>La opción -%1 pide «%2», que se sale de las pantallas (%3 por %4 píxeles).</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <location filename="../../app/displayguard.cpp" line="+37"/>
        <source>cannot open the calculator: Qt has no platform plugin named &apos;%1&apos; (it has %2)</source>
        <extracomment>%1 is the plugin&apos;s name as given, %2 Qt&apos;s list of the platform plugins it has.</extracomment>
        <translation>no se puede abrir la calculadora: Qt no tiene ningún complemento de plataforma llamado «%1» (tiene %2)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 unset</source>
        <extracomment>An environment variable (%1) that is not set, named where no display opens.</extracomment>
        <translation>%1 sin definir</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>cannot open the calculator: no usable display (%1)</source>
        <extracomment>%1 names the environment variables that choose the display, with their values.</extracomment>
        <translation>no se puede abrir la calculadora: no hay ninguna pantalla utilizable (%1)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message numerus="yes">
        <location filename="../../calculator/form1.cpp" line="+53"/>
        <source>%n hour(s)</source>
        <extracomment>Spoken by a screen reader after Figure, as the first of four parts: &quot;1 hour 0 minutes 5 seconds 2 frames&quot;.</extracomment>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n minute(s)</source>
        <extracomment>The offset&apos;s minutes, spoken after its hours.</extracomment>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n second(s)</source>
        <extracomment>The offset&apos;s seconds, spoken after its minutes.</extracomment>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n frame(s)</source>
        <extracomment>The offset&apos;s timecode frames (30 to the second), spoken last.</extracomment>
        <translation>
            <numerusform>%n fotograma</numerusform>
            <numerusform>%n fotogramas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+129"/>
        <source>End the program (%1)</source>
        <translation>Salir del programa (%1)</translation>
    </message>
    <message>
        <location filename="../../calculator/form1layout.h" line="+36"/>
        <source>not figured</source>
        <extracomment>Said of the OFFSET caption while no offset has been figured since the start or Reset.</extracomment>
        <translation>sin calcular</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>figured</source>
        <extracomment>Said of the OFFSET caption once Figure has worked out an offset.</extracomment>
        <translation>calculado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>offset cleared</source>
        <extracomment>Spoken by a screen reader after Reset has set the offset fields back to 00.</extracomment>
        <translation>desfase borrado</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Master hours</source>
        <translation>Horas maestro</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>Enter a number from 0-24</source>
        <translation>Introduzca un número de 0 a 24</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Master minutes</source>
        <translation>Minutos maestro</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+6"/>
        <location line="+2"/>
        <source>Enter a number from 0-59</source>
        <translation>Introduzca un número de 0 a 59</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Master seconds</source>
        <translation>Segundos maestro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Master frames</source>
        <translation>Fotogramas maestro</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>Enter a number from 0-29</source>
        <translation>Introduzca un número de 0 a 29</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Slave hours</source>
        <translation>Horas esclavo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slave minutes</source>
        <translation>Minutos esclavo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slave seconds</source>
        <translation>Segundos esclavo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slave frames</source>
        <translation>Fotogramas esclavo</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Offset hours</source>
        <translation>Horas de desfase</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Offset minutes</source>
        <translation>Minutos de desfase</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Offset seconds</source>
        <translation>Segundos de desfase</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Offset frames</source>
        <translation>Fotogramas de desfase</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>MASTER ADDRESS</source>
        <extracomment>Caption over the master&apos;s timecode address: the reference machine the slave is locked to. Capitals, as drawn.</extracomment>
        <translation>DIRECCIÓN MAESTRO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SLAVE ADDRESS</source>
        <extracomment>Caption over the slave&apos;s timecode address: the machine that follows the master.</extracomment>
        <translation>DIRECCIÓN ESCLAVO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OFFSET</source>
        <extracomment>Caption over the offset between the two addresses; it turns red once figured.</extracomment>
        <translation>DESFASE</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+5"/>
        <location line="+6"/>
        <source>Hrs</source>
        <extracomment>Abbreviation of hours under an hours field, in room for about three letters.</extracomment>
        <translation>Hrs</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+4"/>
        <location line="+6"/>
        <source>Mins</source>
        <extracomment>Abbreviation of minutes under a minutes field, in room for about four letters.</extracomment>
        <translation>Min</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+3"/>
        <location line="+6"/>
        <source>Secs</source>
        <extracomment>Abbreviation of seconds under a seconds field, in room for about four letters.</extracomment>
        <translation>Seg</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>Frames</source>
        <extracomment>Timecode frames (30 to the second) under a frames field, in room for about six letters.</extracomment>
        <translation>Fotogr.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Figure</source>
        <extracomment>The button that works out the offset (a verb, as in &quot;figure it out&quot;); a short word.</extracomment>
        <translation>Calcular</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset</source>
        <extracomment>The button that sets every field back to 00; a short word.</extracomment>
        <translation>Borrar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quit</source>
        <extracomment>The button that ends the program; a short word.</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Options</source>
        <extracomment>The one menu of the menu bar; &amp; marks the access key (Alt and the letter).</extracomment>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Instructions</source>
        <extracomment>Opens the Instructions window; the access keys of the menu&apos;s three entries differ.</extracomment>
        <translation>&amp;Instrucciones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Default to &amp;1 Hour</source>
        <extracomment>Sets the hours of both addresses to 01, the hour programmes commonly start at.</extracomment>
        <translation>&amp;1 hora por defecto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About</source>
        <extracomment>Opens the About window.</extracomment>
        <translation>&amp;Acerca de</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <location filename="../../windows/instructionswindow.cpp" line="+32"/>
        <source>1. Enter Master Time Code Address.</source>
        <extracomment>The first step; &quot;Time Code Address&quot; is the timecode of the master machine.</extracomment>
        <translation>1. Introduzca la dirección de timecode maestro.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+8"/>
        <source>Tab between fields</source>
        <extracomment>A hint under the first and second steps: the Tab key moves to the next field.</extracomment>
        <translation>Tab: campo siguiente</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>2. Enter Slave Time Code Address.</source>
        <translation>2. Introduzca la dirección de timecode esclavo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>3. Click &quot;Figure&quot;</source>
        <extracomment>&quot;Figure&quot; is the calculator&apos;s button of that name: the same word as on the button.</extracomment>
        <translation>3. Pulse «Calcular»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>If you make a mistake, click &quot;Reset&quot; and start over.</source>
        <extracomment>&quot;Reset&quot; is the calculator&apos;s button of that name: the same word as on the button.</extracomment>
        <translation>Si se equivoca, pulse «Borrar» y empiece de nuevo.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>OffsetField</name>
    <message>
        <location filename="../../calculator/offsetfield.cpp" line="+45"/>
        <source>Copy &amp;Offset</source>
        <translation>Copiar &amp;desfase</translation>
    </message>
</context>
</TS>

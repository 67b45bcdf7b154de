<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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
Os
autores
do
Tallyframe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>See the README</source>
        <extracomment>Where to reach the authors: the README file that comes with the program.</extracomment>
        <translation>Veja o README</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Yeah, Yeah, Yeah...</source>
        <extracomment>The About window&apos;s title, a cheerful shrug.</extracomment>
        <translation>Tá, tá, tá...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A smiling kid</source>
        <extracomment>What a screen reader says of the About window&apos;s picture.</extracomment>
        <translation>Uma criança sorridente</translation>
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
        <translation>Que criança linda!</translation>
    </message>
</context>
<context>
    <name>AddressField</name>
    <message>
        <location filename="../../calculator/addressfield.cpp" line="+318"/>
        <source>Copy &amp;Address</source>
        <translation>Copiar &amp;endereço</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Not pasted: %1 has more digits than an address field holds</source>
        <translation>Não colado: %1 tem mais dígitos do que um campo de endereço comporta</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../../app/commandline.cpp" line="+40"/>
        <source>The option -%1 is not taken: the calculator draws in the screen&apos;s own visual, and Qt crashes on a visual that the screen lacks.</source>
        <translation>A opção -%1 não é aceita: a calculadora desenha no visual próprio da tela, e o Qt trava com um visual que a tela não tem.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The option -%1 is not taken: the calculator keeps a look and a layout of its own.</source>
        <translation>A opção -%1 não é aceita: a calculadora tem aparência e layout próprios.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+3"/>
        <source>The option -%1 is not taken: the calculator has an icon of its own.</source>
        <translation>A opção -%1 não é aceita: a calculadora tem um ícone próprio.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The option -%1 is not taken: the calculator opens only with the platform plugins installed with Qt.</source>
        <translation>A opção -%1 não é aceita: a calculadora só abre com os plugins de plataforma instalados com o Qt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The option -%1 is not taken: the calculator takes its input from the platform plugin alone.</source>
        <translation>A opção -%1 não é aceita: a calculadora recebe a entrada apenas do plugin de plataforma.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The option -%1 is not taken: the calculator has no QML to debug.</source>
        <translation>A opção -%1 não é aceita: a calculadora não tem QML para depurar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The option -%1 is not taken: the calculator loads no test library.</source>
        <translation>A opção -%1 não é aceita: a calculadora não carrega nenhuma biblioteca de teste.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Experimente &apos;%1 --help&apos; para mais informações.</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado &apos;%1&apos;.</translation>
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
        <translation>Uso: %1 [opções]
Calcula o offset entre um endereço de timecode SMPTE mestre e um escravo.

Opções:
  -h, --help     Mostra esta ajuda e sai.
  -v, --version  Mostra a versão e sai.

As opções próprias do Qt, como -platform e -style, também valem.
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
        <translation>A opção -%1 espera uma geometria como 400x300+10+10, não &apos;%2&apos;.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The option -%1 takes a platform plugin&apos;s name alone, not &apos;%2&apos;: its parameters, such as a screen&apos;s size, are not taken from the command line.</source>
        <translation>A opção -%1 aceita só o nome de um plugin de plataforma, não &apos;%2&apos;: seus parâmetros, como o tamanho de uma tela, não são aceitos na linha de comando.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The option -%1 asks for &apos;%2&apos;, which reaches beyond the screens (%3 by %4 pixels).</source>
        <translation>A opção -%1 pede &apos;%2&apos;, que ultrapassa as telas (%3 por %4 pixels).</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <location filename="../../app/displayguard.cpp" line="+37"/>
        <source>cannot open the calculator: Qt has no platform plugin named &apos;%1&apos; (it has %2)</source>
        <extracomment>%1 is the plugin&apos;s name as given, %2 Qt&apos;s list of the platform plugins it has.</extracomment>
        <translation>não é possível abrir a calculadora: o Qt não tem nenhum plugin de plataforma chamado &apos;%1&apos; (tem %2)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 unset</source>
        <extracomment>An environment variable (%1) that is not set, named where no display opens.</extracomment>
        <translation>%1 não definida</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>cannot open the calculator: no usable display (%1)</source>
        <extracomment>%1 names the environment variables that choose the display, with their values.</extracomment>
        <translation>não é possível abrir a calculadora: nenhuma tela utilizável (%1)</translation>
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
            <numerusform>%n quadro</numerusform>
            <numerusform>%n quadros</numerusform>
        </translation>
    </message>
    <message>
        <location line="+129"/>
        <source>End the program (%1)</source>
        <translation>Sair do programa (%1)</translation>
    </message>
    <message>
        <location filename="../../calculator/form1layout.h" line="+36"/>
        <source>not figured</source>
        <extracomment>Said of the OFFSET caption while no offset has been figured since the start or Reset.</extracomment>
        <translation>não calculado</translation>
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
        <translation>offset zerado</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Master hours</source>
        <translation>Horas do mestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>Enter a number from 0-24</source>
        <translation>Digite um número de 0 a 24</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Master minutes</source>
        <translation>Minutos do mestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+6"/>
        <location line="+2"/>
        <source>Enter a number from 0-59</source>
        <translation>Digite um número de 0 a 59</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Master seconds</source>
        <translation>Segundos do mestre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Master frames</source>
        <translation>Quadros do mestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>Enter a number from 0-29</source>
        <translation>Digite um número de 0 a 29</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Slave hours</source>
        <translation>Horas do escravo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slave minutes</source>
        <translation>Minutos do escravo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slave seconds</source>
        <translation>Segundos do escravo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slave frames</source>
        <translation>Quadros do escravo</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Offset hours</source>
        <translation>Horas do offset</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Offset minutes</source>
        <translation>Minutos do offset</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Offset seconds</source>
        <translation>Segundos do offset</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Offset frames</source>
        <translation>Quadros do offset</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>MASTER ADDRESS</source>
        <extracomment>Caption over the master&apos;s timecode address: the reference machine the slave is locked to. Capitals, as drawn.</extracomment>
        <translation>ENDEREÇO MESTRE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SLAVE ADDRESS</source>
        <extracomment>Caption over the slave&apos;s timecode address: the machine that follows the master.</extracomment>
        <translation>ENDEREÇO ESCRAVO</translation>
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
        <translation>Quadros</translation>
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
        <translation>Zerar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quit</source>
        <extracomment>The button that ends the program; a short word.</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Options</source>
        <extracomment>The one menu of the menu bar; &amp; marks the access key (Alt and the letter).</extracomment>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Instructions</source>
        <extracomment>Opens the Instructions window; the access keys of the menu&apos;s three entries differ.</extracomment>
        <translation>&amp;Instruções</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Default to &amp;1 Hour</source>
        <extracomment>Sets the hours of both addresses to 01, the hour programmes commonly start at.</extracomment>
        <translation>Padrão de &amp;1 hora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About</source>
        <extracomment>Opens the About window.</extracomment>
        <translation>&amp;Sobre</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <location filename="../../windows/instructionswindow.cpp" line="+32"/>
        <source>1. Enter Master Time Code Address.</source>
        <extracomment>The first step; &quot;Time Code Address&quot; is the timecode of the master machine.</extracomment>
        <translation>1. Digite o endereço de timecode mestre.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+8"/>
        <source>Tab between fields</source>
        <extracomment>A hint under the first and second steps: the Tab key moves to the next field.</extracomment>
        <translation>Tab: próximo campo</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>2. Enter Slave Time Code Address.</source>
        <translation>2. Digite o endereço de timecode escravo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>3. Click &quot;Figure&quot;</source>
        <extracomment>&quot;Figure&quot; is the calculator&apos;s button of that name: the same word as on the button.</extracomment>
        <translation>3. Aperte “Calcular”</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>If you make a mistake, click &quot;Reset&quot; and start over.</source>
        <extracomment>&quot;Reset&quot; is the calculator&apos;s button of that name: the same word as on the button.</extracomment>
        <translation>Se errar, aperte “Zerar” e comece de novo.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Instructions</source>
        <translation>Instruções</translation>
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
        <translation>Copiar &amp;offset</translation>
    </message>
</context>
</TS>

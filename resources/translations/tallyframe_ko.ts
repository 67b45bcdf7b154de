<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>2026
The
Tallyframe
authors</source>
        <extracomment>The copyright holders, beside a circled C: the year on the first line, then three lines at most of about ten letters each, the program&apos;s name kept.</extracomment>
        <translation>2026
Tallyframe
개발진
일동</translation>
    </message>
    <message>
        <source>See the README</source>
        <extracomment>Where to reach the authors: the README file that comes with the program. One line of about 18 letters.</extracomment>
        <translation>README 참조</translation>
    </message>
    <message>
        <source>Yeah, Yeah, Yeah...</source>
        <extracomment>The About window&apos;s title, a cheerful shrug; about 25 letters show whole.</extracomment>
        <translation>네, 네, 네...</translation>
    </message>
    <message>
        <source>A smiling kid</source>
        <extracomment>What a screen reader says of the About window&apos;s picture.</extracomment>
        <translation>웃는 아이</translation>
    </message>
    <message>
        <source>Copyright</source>
        <extracomment>What a screen reader says of the circled C.</extracomment>
        <translation>저작권</translation>
    </message>
    <message>
        <source>What a handsome kid!</source>
        <extracomment>The About window&apos;s OK button, said of the picture of a smiling kid above it. One line of about 25 letters.</extracomment>
        <translation>정말 귀여운 아이네요!</translation>
    </message>
</context>
<context>
    <name>AddressField</name>
    <message>
        <source>Copy &amp;Address</source>
        <translation>주소 복사(&amp;A)</translation>
    </message>
    <message>
        <source>Not pasted: %1 has more digits than an address field holds</source>
        <translation>붙여넣지 않음: %1의 자릿수가 주소 필드에 들어가는 자릿수보다 많습니다</translation>
    </message>
    <message>
        <source>Not pasted: the text is too long to be an address</source>
        <translation>붙여넣지 않음: 텍스트가 너무 길어 주소로 쓸 수 없습니다</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The option -%1 is not taken: the calculator draws in the screen&apos;s own visual, and Qt crashes on a visual that the screen lacks.</source>
        <translation>-%1 옵션은 사용할 수 없습니다: 이 계산기는 화면 자체의 비주얼로 그리며, 화면에 없는 비주얼을 지정하면 Qt가 비정상 종료됩니다.</translation>
    </message>
    <message>
        <source>The option -%1 is not taken: the calculator keeps a look and a layout of its own.</source>
        <translation>-%1 옵션은 사용할 수 없습니다: 이 계산기는 고유한 모양과 레이아웃을 유지합니다.</translation>
    </message>
    <message>
        <source>The option -%1 is not taken: the calculator has an icon of its own.</source>
        <translation>-%1 옵션은 사용할 수 없습니다: 이 계산기에는 자체 아이콘이 있습니다.</translation>
    </message>
    <message>
        <source>The option -%1 is not taken: the calculator opens only with the platform plugins installed with Qt.</source>
        <translation>-%1 옵션은 사용할 수 없습니다: 이 계산기는 Qt와 함께 설치된 플랫폼 플러그인으로만 실행됩니다.</translation>
    </message>
    <message>
        <source>The option -%1 is not taken: the calculator takes its input from the platform plugin alone.</source>
        <translation>-%1 옵션은 사용할 수 없습니다: 이 계산기는 플랫폼 플러그인으로만 입력을 받습니다.</translation>
    </message>
    <message>
        <source>The option -%1 is not taken: the calculator has no QML to debug.</source>
        <translation>-%1 옵션은 사용할 수 없습니다: 이 계산기에는 디버그할 QML이 없습니다.</translation>
    </message>
    <message>
        <source>The option -%1 is not taken: the calculator loads no test library.</source>
        <translation>-%1 옵션은 사용할 수 없습니다: 이 계산기는 테스트 라이브러리를 불러오지 않습니다.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>자세한 내용은 ‘%1 --help’ 명령을 실행하십시오.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>예상하지 못한 인수 ‘%1’입니다.</translation>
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
        <translation>사용법: %1 [옵션]
마스터와 슬레이브의 SMPTE 타임코드 주소 사이의 오프셋을 계산합니다.

옵션:
  -h, --help     이 도움말을 표시하고 종료합니다.
  -v, --version  버전을 표시하고 종료합니다.

-platform, -style 등 Qt 자체의 옵션도 사용할 수 있습니다.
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
        <translation>-%1 옵션은 ‘%2’이(가) 아니라 400x300+10+10 같은 지오메트리를 받습니다.</translation>
    </message>
    <message>
        <source>The option -%1 takes a platform plugin&apos;s name alone, not &apos;%2&apos;: its parameters, such as a screen&apos;s size, are not taken from the command line.</source>
        <translation>-%1 옵션은 ‘%2’이(가) 아니라 플랫폼 플러그인의 이름만 받습니다: 화면 크기 같은 플러그인의 매개변수는 명령행에서 받지 않습니다.</translation>
    </message>
    <message>
        <source>The option -%1 asks for &apos;%2&apos;, which reaches beyond the screens (%3 by %4 pixels).</source>
        <translation>-%1 옵션이 요청한 ‘%2’은(는) 화면 범위(%3×%4픽셀)를 벗어납니다.</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>cannot open the calculator: Qt has no platform plugin named &apos;%1&apos; (it has %2)</source>
        <extracomment>%1 is the plugin&apos;s name as given, %2 Qt&apos;s list of the platform plugins it has.</extracomment>
        <translation>계산기를 열 수 없습니다: Qt에 ‘%1’(이)라는 플랫폼 플러그인이 없습니다(있는 플러그인: %2)</translation>
    </message>
    <message>
        <source>%1 unset</source>
        <extracomment>An environment variable (%1) that is not set, named where no display opens.</extracomment>
        <translation>%1 설정 안 됨</translation>
    </message>
    <message>
        <source>cannot open the calculator: no usable display (%1)</source>
        <extracomment>%1 names the environment variables that choose the display, with their values.</extracomment>
        <translation>계산기를 열 수 없습니다: 사용할 수 있는 디스플레이가 없습니다(%1)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <extracomment>The offset&apos;s hours with their unit, %1 of the spoken offset &quot;%1 %2 %3 %4&quot;.</extracomment>
        <translation>
            <numerusform>%n시간</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <extracomment>The offset&apos;s minutes with their unit, %2 of the spoken offset.</extracomment>
        <translation>
            <numerusform>%n분</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <extracomment>The offset&apos;s seconds with their unit, %3 of the spoken offset.</extracomment>
        <translation>
            <numerusform>%n초</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s)</source>
        <extracomment>The offset&apos;s timecode frames (30 to the second) with their unit, %4 of the spoken offset.</extracomment>
        <translation>
            <numerusform>%n프레임</numerusform>
        </translation>
    </message>
    <message>
        <source>End the program (%1)</source>
        <translation>프로그램 종료 (%1)</translation>
    </message>
    <message>
        <source>not figured</source>
        <extracomment>Said of the OFFSET caption while no offset has been figured since the start or Reset.</extracomment>
        <translation>계산 안 됨</translation>
    </message>
    <message>
        <source>figured</source>
        <extracomment>Said of the OFFSET caption once Figure has worked out an offset.</extracomment>
        <translation>계산됨</translation>
    </message>
    <message>
        <source>offset cleared</source>
        <extracomment>Spoken by a screen reader after Reset has set the offset fields back to 00.</extracomment>
        <translation>오프셋 초기화됨</translation>
    </message>
    <message>
        <source>Master hours</source>
        <extracomment>What a screen reader calls the master&apos;s hours field, as it calls each field by its address and unit; no room limit.</extracomment>
        <translation>마스터 시</translation>
    </message>
    <message>
        <source>Enter a number from 0-24</source>
        <extracomment>The warning box of an hours field over 24; the box grows to fit.</extracomment>
        <translation>0에서 24 사이의 숫자를 입력하세요</translation>
    </message>
    <message>
        <source>Master minutes</source>
        <translation>마스터 분</translation>
    </message>
    <message>
        <source>Enter a number from 0-59</source>
        <extracomment>The warning box of a minutes or seconds field over 59; the box grows to fit.</extracomment>
        <translation>0에서 59 사이의 숫자를 입력하세요</translation>
    </message>
    <message>
        <source>Master seconds</source>
        <translation>마스터 초</translation>
    </message>
    <message>
        <source>Master frames</source>
        <translation>마스터 프레임</translation>
    </message>
    <message>
        <source>Enter a number from 0-29</source>
        <extracomment>The warning box of a frames field over 29; the box grows to fit.</extracomment>
        <translation>0에서 29 사이의 숫자를 입력하세요</translation>
    </message>
    <message>
        <source>Slave hours</source>
        <extracomment>What a screen reader calls the slave&apos;s hours field; no room limit.</extracomment>
        <translation>슬레이브 시</translation>
    </message>
    <message>
        <source>Slave minutes</source>
        <translation>슬레이브 분</translation>
    </message>
    <message>
        <source>Slave seconds</source>
        <translation>슬레이브 초</translation>
    </message>
    <message>
        <source>Slave frames</source>
        <translation>슬레이브 프레임</translation>
    </message>
    <message>
        <source>Offset hours</source>
        <extracomment>What a screen reader calls the offset&apos;s hours field; no room limit.</extracomment>
        <translation>오프셋 시</translation>
    </message>
    <message>
        <source>Offset minutes</source>
        <translation>오프셋 분</translation>
    </message>
    <message>
        <source>Offset seconds</source>
        <translation>오프셋 초</translation>
    </message>
    <message>
        <source>Offset frames</source>
        <translation>오프셋 프레임</translation>
    </message>
    <message>
        <source>MASTER ADDRESS</source>
        <extracomment>Caption over the master&apos;s timecode address: the reference machine the slave is locked to. Capitals, as drawn, on one line clear of the Figure button beside it: about 16 capitals.</extracomment>
        <translation>마스터 주소</translation>
    </message>
    <message>
        <source>SLAVE ADDRESS</source>
        <extracomment>Caption over the slave&apos;s timecode address: the machine that follows the master. Capitals on one line clear of the Reset button: about 16 capitals.</extracomment>
        <translation>슬레이브 주소</translation>
    </message>
    <message>
        <source>OFFSET</source>
        <extracomment>Caption over the offset between the two addresses; it turns red once figured. Capitals on one line clear of the Quit button: about 12 capitals.</extracomment>
        <translation>오프셋</translation>
    </message>
    <message>
        <source>Hrs</source>
        <extracomment>Abbreviation of hours under an hours field, in room for about three letters.</extracomment>
        <translation>시</translation>
    </message>
    <message>
        <source>Mins</source>
        <extracomment>Abbreviation of minutes under a minutes field, in room for about four letters.</extracomment>
        <translation>분</translation>
    </message>
    <message>
        <source>Secs</source>
        <extracomment>Abbreviation of seconds under a seconds field, in room for about four letters.</extracomment>
        <translation>초</translation>
    </message>
    <message>
        <source>Frames</source>
        <extracomment>Timecode frames (30 to the second) under a frames field, in room for about six letters or three Japanese characters.</extracomment>
        <translation>프레임</translation>
    </message>
    <message>
        <source>Figure</source>
        <extracomment>The button that works out the offset (a verb, as in &quot;figure it out&quot;); a short word: room for about six letters or three Japanese characters.</extracomment>
        <translation>계산</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The button that sets every field back to 00; a short word: room for about six letters or three Japanese characters. Not Qt&apos;s word for Delete, in the fields&apos; context menu.</extracomment>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>The button that ends the program, the desktop&apos;s word for it; a short word: about eight letters fit, a longer one is drawn smaller.</extracomment>
        <translation>종료</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>The one menu of the menu bar; &amp; marks the access key (Alt and the letter).</extracomment>
        <translation>옵션(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <extracomment>Opens the Instructions window; the access keys of the menu&apos;s three entries differ.</extracomment>
        <translation>사용법(&amp;I)</translation>
    </message>
    <message>
        <source>Default to &amp;1 Hour</source>
        <extracomment>Sets the hours of both addresses to 01, the hour programmes commonly start at.</extracomment>
        <translation>기본값을 1시로(&amp;1)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Opens the About window.</extracomment>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <source>%1 %2 %3 %4</source>
        <extracomment>Spoken by a screen reader after Figure: %1 the offset&apos;s hours, %2 its minutes, %3 its seconds and %4 its frames, each with its unit (&quot;1 hour&quot;, &quot;0 minutes&quot;, &quot;5 seconds&quot;, &quot;2 frames&quot;). Order and join them as the language says an offset; no room limit.</extracomment>
        <translation>%1 %2 %3 %4</translation>
    </message>
    <message>
        <source>Figure the offset (%1)</source>
        <extracomment>Figure&apos;s tooltip, which screen readers read as its description; %1 is the key that does what holding Figure does, from anywhere in the window.</extracomment>
        <translation>오프셋 계산 (%1)</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>1. Enter Master Time Code Address.</source>
        <extracomment>The first step; &quot;Time Code Address&quot; is the timecode of the master machine. Three lines at most of about 16 letters (8 Japanese characters); Japanese sets its own line breaks, between phrases.</extracomment>
        <translation>1. 마스터 주소를
입력합니다.</translation>
    </message>
    <message>
        <source>Tab between fields</source>
        <extracomment>A hint under the first and second steps: the Tab key moves to the next field. One line of about 18 letters (9 Japanese characters).</extracomment>
        <translation>Tab: 다음 필드</translation>
    </message>
    <message>
        <source>2. Enter Slave Time Code Address.</source>
        <extracomment>The second step, as the first. Up to three lines of about 15 letters (8 Japanese characters); Japanese sets its own line breaks, between phrases.</extracomment>
        <translation>2. 슬레이브 주소를
입력합니다.</translation>
    </message>
    <message>
        <source>3. Click &quot;Figure&quot;</source>
        <extracomment>&quot;Figure&quot; is the calculator&apos;s button of that name: the same word as on the button. One line of about 16 letters, quotes included (8 Japanese characters).</extracomment>
        <translation>3. ‘계산’ 클릭</translation>
    </message>
    <message>
        <source>If you make a mistake, click &quot;Reset&quot; and start over.</source>
        <extracomment>&quot;Reset&quot; is the calculator&apos;s button of that name: the same word as on the button. Up to four lines of about 15 letters (8 Japanese characters); Japanese sets its own line breaks, between phrases.</extracomment>
        <translation>잘못 입력했으면
‘초기화’ 클릭 후
다시 시작합니다.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <extracomment>The window&apos;s title; the window is narrow, so only about ten letters show whole.</extracomment>
        <translation>사용법</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the window; a short word.</extracomment>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>OffsetField</name>
    <message>
        <source>Copy &amp;Offset</source>
        <translation>오프셋 복사(&amp;O)</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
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
Tallyframe
作者
一同</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>See the README</source>
        <extracomment>Where to reach the authors: the README file that comes with the program.</extracomment>
        <translation>README を参照</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Yeah, Yeah, Yeah...</source>
        <extracomment>The About window&apos;s title, a cheerful shrug.</extracomment>
        <translation>はいはい…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A smiling kid</source>
        <extracomment>What a screen reader says of the About window&apos;s picture.</extracomment>
        <translation>笑顔の子ども</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copyright</source>
        <extracomment>What a screen reader says of the circled C.</extracomment>
        <translation>著作権</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>What a handsome kid!</source>
        <extracomment>The About window&apos;s OK button, said of the picture of a smiling kid above it.</extracomment>
        <translation>なんてかわいい子！</translation>
    </message>
</context>
<context>
    <name>AddressField</name>
    <message>
        <location filename="../../calculator/addressfield.cpp" line="+318"/>
        <source>Copy &amp;Address</source>
        <translation>アドレスをコピー(&amp;A)</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Not pasted: the text is too long to be an address</source>
        <translation>貼り付けできません: テキストがアドレスとしては長すぎます</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not pasted: %1 has more digits than an address field holds</source>
        <translation>貼り付けできません: %1 はアドレス欄の桁数を超えています</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message numerus="yes">
        <location filename="../../calculator/form1.cpp" line="+53"/>
        <source>%n hour(s)</source>
        <extracomment>Spoken by a screen reader after Figure, as the first of four parts: &quot;1 hour 0 minutes 5 seconds 2 frames&quot;.</extracomment>
        <translation>
            <numerusform>%n 時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n minute(s)</source>
        <extracomment>The offset&apos;s minutes, spoken after its hours.</extracomment>
        <translation>
            <numerusform>%n 分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n second(s)</source>
        <extracomment>The offset&apos;s seconds, spoken after its minutes.</extracomment>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n frame(s)</source>
        <extracomment>The offset&apos;s timecode frames (30 to the second), spoken last.</extracomment>
        <translation>
            <numerusform>%n フレーム</numerusform>
        </translation>
    </message>
    <message>
        <location line="+129"/>
        <source>End the program (%1)</source>
        <translation>プログラムを終了 (%1)</translation>
    </message>
    <message>
        <location filename="../../calculator/form1layout.h" line="+36"/>
        <source>not figured</source>
        <extracomment>Said of the OFFSET caption while no offset has been figured since the start or Reset.</extracomment>
        <translation>未計算</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>figured</source>
        <extracomment>Said of the OFFSET caption once Figure has worked out an offset.</extracomment>
        <translation>計算済み</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>offset cleared</source>
        <extracomment>Spoken by a screen reader after Reset has set the offset fields back to 00.</extracomment>
        <translation>オフセットをクリアしました</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Master hours</source>
        <translation>マスターの時</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>Enter a number from 0-24</source>
        <translation>0～24 の数を入力してください</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Master minutes</source>
        <translation>マスターの分</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+6"/>
        <location line="+2"/>
        <source>Enter a number from 0-59</source>
        <translation>0～59 の数を入力してください</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Master seconds</source>
        <translation>マスターの秒</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Master frames</source>
        <translation>マスターのフレーム</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>Enter a number from 0-29</source>
        <translation>0～29 の数を入力してください</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Slave hours</source>
        <translation>スレーブの時</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slave minutes</source>
        <translation>スレーブの分</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slave seconds</source>
        <translation>スレーブの秒</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slave frames</source>
        <translation>スレーブのフレーム</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Offset hours</source>
        <translation>オフセットの時</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Offset minutes</source>
        <translation>オフセットの分</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Offset seconds</source>
        <translation>オフセットの秒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Offset frames</source>
        <translation>オフセットのフレーム</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>MASTER ADDRESS</source>
        <extracomment>Caption over the master&apos;s timecode address: the reference machine the slave is locked to. Capitals, as drawn.</extracomment>
        <translation>マスター アドレス</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SLAVE ADDRESS</source>
        <extracomment>Caption over the slave&apos;s timecode address: the machine that follows the master.</extracomment>
        <translation>スレーブ アドレス</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OFFSET</source>
        <extracomment>Caption over the offset between the two addresses; it turns red once figured.</extracomment>
        <translation>オフセット</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+5"/>
        <location line="+6"/>
        <source>Hrs</source>
        <extracomment>Abbreviation of hours under an hours field, in room for about three letters.</extracomment>
        <translation>時</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+4"/>
        <location line="+6"/>
        <source>Mins</source>
        <extracomment>Abbreviation of minutes under a minutes field, in room for about four letters.</extracomment>
        <translation>分</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+3"/>
        <location line="+6"/>
        <source>Secs</source>
        <extracomment>Abbreviation of seconds under a seconds field, in room for about four letters.</extracomment>
        <translation>秒</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>Frames</source>
        <extracomment>Timecode frames (30 to the second) under a frames field, in room for about six letters.</extracomment>
        <translation>フレーム</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Figure</source>
        <extracomment>The button that works out the offset (a verb, as in &quot;figure it out&quot;); a short word.</extracomment>
        <translation>計算</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset</source>
        <extracomment>The button that sets every field back to 00; a short word.</extracomment>
        <translation>リセット</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quit</source>
        <extracomment>The button that ends the program; a short word.</extracomment>
        <translation>終了</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Options</source>
        <extracomment>The one menu of the menu bar; &amp; marks the access key (Alt and the letter).</extracomment>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Instructions</source>
        <extracomment>Opens the Instructions window; the access keys of the menu&apos;s three entries differ.</extracomment>
        <translation>使い方(&amp;I)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Default to &amp;1 Hour</source>
        <extracomment>Sets the hours of both addresses to 01, the hour programmes commonly start at.</extracomment>
        <translation>既定を 1 時に(&amp;1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About</source>
        <extracomment>Opens the About window.</extracomment>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <location filename="../../windows/instructionswindow.cpp" line="+32"/>
        <source>1. Enter Master Time Code Address.</source>
        <extracomment>The first step; &quot;Time Code Address&quot; is the timecode of the master machine.</extracomment>
        <translation>1. マスターのタイムコード アドレスを入力します。</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+8"/>
        <source>Tab between fields</source>
        <extracomment>A hint under the first and second steps: the Tab key moves to the next field.</extracomment>
        <translation>Tab キーで次の欄へ</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>2. Enter Slave Time Code Address.</source>
        <translation>2. スレーブのタイムコード アドレスを入力します。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>3. Click &quot;Figure&quot;</source>
        <extracomment>&quot;Figure&quot; is the calculator&apos;s button of that name: the same word as on the button.</extracomment>
        <translation>3.「計算」をクリック</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>If you make a mistake, click &quot;Reset&quot; and start over.</source>
        <extracomment>&quot;Reset&quot; is the calculator&apos;s button of that name: the same word as on the button.</extracomment>
        <translation>間違えたら「リセット」をクリックしてやり直します。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Instructions</source>
        <translation>使い方</translation>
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
        <translation>オフセットをコピー(&amp;O)</translation>
    </message>
</context>
</TS>

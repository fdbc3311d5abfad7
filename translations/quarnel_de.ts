<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Announcer</name>
    <message>
        <location filename="../src/platform/qt/announcer.cpp" line="+22"/>
        <location filename="../src/platform/qt/valueview.cpp" line="+24"/>
        <source>%1: %2</source>
        <comment>news: what changed (%1, as &quot;Answer&quot;) and what it now reads (%2)</comment>
        <extracomment>Said to a screen reader when a value changes (&quot;Answer: 42&quot;): punctuate it as the language writes a label before a value (French: a no-break space before the colon)</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/platform/qt/valueview.cpp" line="+3"/>
        <source>%1, %2</source>
        <comment>news (%1) and what its value rests on (%2)</comment>
        <extracomment>Said to a screen reader after a changed value (%1, as &quot;Answer: 42&quot;) when that value rests on something that is not all it seems (%2, as &quot;Computed from a value read only in part&quot;): punctuate it as the language joins such an aside</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/commandline.cpp" line="+15"/>
        <source>Usage: quarnel [options]</source>
        <extracomment>The usage&apos;s first line. &quot;quarnel&quot; is the command and stays as it is; &quot;[options]&quot; stands for the options listed below it.</extracomment>
        <translation>Aufruf: quarnel [Optionen]</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quarnel, a desktop calculator that chains two equations.</source>
        <extracomment>The usage&apos;s second line: what the program is.</extracomment>
        <translation>Quarnel, ein Taschenrechner für den Desktop, der zwei Rechenzeilen verkettet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Options:</source>
        <extracomment>The heading of the usage&apos;s list of options.</extracomment>
        <translation>Optionen:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Displays this help.</source>
        <extracomment>What -h and --help do, printed after them in the usage&apos;s list of options.</extracomment>
        <translation>Zeigt diese Hilfe an.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Displays version information.</source>
        <extracomment>What -v and --version do, printed after them in the usage&apos;s list of options.</extracomment>
        <translation>Zeigt die Versionsinformationen an.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>A mistake on the command line, printed after &quot;quarnel: &quot; and followed by the usage. %1 is the option as it was typed but for its leading dashes (&quot;no-such-option&quot;): keep it quoted.</extracomment>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>A mistake on the command line, printed after &quot;quarnel: &quot; and followed by the usage. %1 is an argument that is no option, as it was typed (&quot;sum.txt&quot;; &quot;-h&quot; after &quot;--&quot;): keep it quoted.</extracomment>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>A mistake on the command line, printed after &quot;quarnel: &quot; and followed by the usage. %1 is &quot;h&quot;, &quot;help&quot;, &quot;v&quot; or &quot;version&quot;, an option that takes no value, given one (&quot;--version=2&quot;): keep it quoted.</extracomment>
        <translation>Unerwarteter Wert für „%1“.</translation>
    </message>
</context>
<context>
    <name>Description</name>
    <message>
        <location filename="../src/platform/qt/language.cpp" line="+121"/>
        <source>%1: %2</source>
        <comment>a control&apos;s description (%1) and what is added to it, as why a value is kept (%2)</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>PastedNumber</name>
    <message>
        <location filename="../src/platform/qt/pastednumber.cpp" line="+92"/>
        <source>was %1</source>
        <comment>what a value box held as pasted (%1)</comment>
        <extracomment>Under a value box, in small italics, after a paste that reads two ways: German &quot;1.500&quot; taken as 1500 (the box shows 1500), not as the calculator&apos;s 1.5. %1 is the text as pasted. Must fit under the box with %1 at &quot;-999.999&quot;: at most about 4 letters besides it. A screen reader says &quot;pasted as %1, ...&quot; instead</extracomment>
        <translation>aus %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>pasted as %1, the comma read as a thousands separator</source>
        <comment>said of a value box&apos;s paste (%1)</comment>
        <extracomment>Said to a screen reader, after a value box&apos;s value, of a paste that reads two ways (the box shows &quot;was %1&quot; under it): English &quot;1,500&quot; pasted and taken as 1500, not as the calculator&apos;s 1.5. %1 is the text as pasted. Say how it was read, in words a listener does not hear as the value said again; name the separator your language&apos;s paste has (German: the dot)</extracomment>
        <translation>eingefügt wurde %1, der Punkt wurde als Tausendertrennzeichen gelesen</translation>
    </message>
</context>
<context>
    <name>SpokenValue</name>
    <message numerus="yes">
        <location filename="../src/platform/qt/spokenvalue.cpp" line="+36"/>
        <source>%1 (%2 digits)</source>
        <comment>a long value said by its ends (%1) and how many digits it has</comment>
        <translation>
            <numerusform>%1 (%2 Ziffer)</numerusform>
            <numerusform>%1 (%2 Ziffern)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1 (%2 characters)</source>
        <comment>a long text said by its ends (%1) and how many characters it has</comment>
        <translation>
            <numerusform>%1 (%2 Zeichen)</numerusform>
            <numerusform>%1 (%2 Zeichen)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextBoxView</name>
    <message>
        <location filename="../src/platform/qt/boxreading.cpp" line="+26"/>
        <source>Read as %1</source>
        <comment>what a value box reads its text as (%1)</comment>
        <extracomment>Said to a screen reader of a value box whose text is not a number as a whole (&quot;12.5abc&quot;): the number it is taken as (%1, in the calculator&apos;s notation; the box shows &quot;= 12.5&quot;). &quot;Read&quot; as &quot;understood as&quot;, not as reading aloud</extracomment>
        <translation>Erkannt als %1</translation>
    </message>
</context>
<context>
    <name>ValueView</name>
    <message>
        <location filename="../src/platform/qt/valueview.cpp" line="+4"/>
        <source>%1 struck out</source>
        <extracomment>A value struck out (%1, a number), as a screen reader reads it after the reason it is struck out for (&quot;Answer: Cannot divide by zero, 5 struck out&quot;)</extracomment>
        <translation>%1 durchgestrichen</translation>
    </message>
</context>
<context>
    <name>frmCalc</name>
    <message>
        <location filename="../src/calc/valuefacts.cpp" line="+44"/>
        <source>Cannot divide by zero</source>
        <extracomment>Why an answer keeps its previous value: its tooltip, and said after the answer&apos;s name (&quot;Answer: Cannot divide by zero&quot;) instead of that value</extracomment>
        <translation>Division durch null nicht möglich</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Too large to compute</source>
        <extracomment>Why an answer keeps its previous value: the result is beyond what the calculator holds; its tooltip, and said after the answer&apos;s name instead of that value</extracomment>
        <translation>Zahl zu groß</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Too small to show</source>
        <extracomment>Why an answer keeps its previous value: the result is not zero but too small to show (below 1E-999); its tooltip, and said after the answer&apos;s name instead of that value</extracomment>
        <translation>Zahl zu klein</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Type the second value first</source>
        <extracomment>Why equation one&apos;s answer shows no number right after an operator was chosen (&quot;6*&quot;), until a number is typed or put into Second Value (its &quot;0&quot; is not taken for one): the answer&apos;s tooltip, and said after its name; also said beside a control whose command would go on from that answer (M+, the next operator in Simple mode): a short instruction</extracomment>
        <translation>Geben Sie zuerst Wert&#xa0;2 ein</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type the third value first</source>
        <extracomment>As &quot;Type the second value first&quot;, for equation two&apos;s answer and Third Value (&quot;6*7+&quot;); also why &quot;upload to eq1&quot; and the next operator do nothing then</extracomment>
        <translation>Geben Sie zuerst Wert&#xa0;3 ein</translation>
    </message>
    <message>
        <location filename="../src/calc/look.cpp" line="+22"/>
        <source>Recalls memory and pastes it into active text box</source>
        <extracomment>Tooltip of the MR buttons beside the value boxes</extracomment>
        <translation>Ruft den Speicher ab und fügt ihn in das aktive Feld ein</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stores the equation to the three equation memory</source>
        <extracomment>Tooltip of the two &quot;Sto&quot; buttons: the equation is written into the store, the list of the last three equations at the bottom left of the window (the history), not into the memory</extracomment>
        <translation>Übernimmt die Zeile in den Verlauf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adds result to memory</source>
        <extracomment>Tooltip of the M+ buttons beside each answer</extracomment>
        <translation>Addiert das Ergebnis zum Speicher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Subtracts result from memory</source>
        <extracomment>Tooltip of the M- buttons beside each answer</extracomment>
        <translation>Subtrahiert das Ergebnis vom Speicher</translation>
    </message>
    <message>
        <location filename="../src/calc/frmcalc.cpp" line="+18"/>
        <source>Reset</source>
        <extracomment>Button: clears the values, answers, operators, memory and store, and gives the window back its start-up size</extracomment>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exit</source>
        <extracomment>Button: closes the calculator</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Contract window</source>
        <extracomment>Button; &quot;Contract&quot; is a verb: makes the window narrower again, back to its original width after it widened for a long number. One line on a button as wide as Reset&apos;s</extracomment>
        <translation>Normalbreite</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/calc/look.cpp" line="+24"/>
        <source>First Value</source>
        <extracomment>Caption over the first value box, and that box&apos;s name to a screen reader; the help quotes it. Little room</extracomment>
        <translation>Wert&#xa0;1</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+36"/>
        <location line="+130"/>
        <source>Function</source>
        <extracomment>Caption over the four operator buttons (+ - * /) of each equation, and the name of equation one&apos;s group of them to a screen reader: the arithmetic operation, not a mathematical function. One short line</extracomment>
        <translation>Rechenart</translation>
    </message>
    <message>
        <location line="-162"/>
        <location filename="../src/calc/look.cpp" line="+2"/>
        <source>Second Value</source>
        <extracomment>Caption over the second value box of equation one, and that box&apos;s name to a screen reader; the help quotes it</extracomment>
        <translation>Wert&#xa0;2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Answer</source>
        <extracomment>Heading over the answer of equation one (equation two has its own)</extracomment>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Equation One</source>
        <extracomment>Caption at the left of the first row, which holds equation one (First Value, an operator, Second Value and its answer). Little room</extracomment>
        <translation>Zeile&#xa0;1</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+32"/>
        <source>Sto</source>
        <extracomment>Key legend of each equation&apos;s store button, as calculators label it: writes the equation into the store of the last three equations (the history), not into the memory. The button is narrow: as short as &quot;Sto&quot;; the help quotes it</extracomment>
        <translation>Sto</translation>
    </message>
    <message>
        <location line="-22"/>
        <location filename="../src/calc/look.cpp" line="+36"/>
        <source>First Answer</source>
        <extracomment>Caption over the box at the start of equation two that repeats the answer of equation one, its first operand; and what a screen reader says before that box&apos;s value</extracomment>
        <translation>Ergebnis&#xa0;1</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/calc/look.cpp" line="-34"/>
        <source>Third Value</source>
        <extracomment>Caption over the value box of equation two, and that box&apos;s name to a screen reader; the help quotes it</extracomment>
        <translation>Wert&#xa0;3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Answer</source>
        <comment>equation two</comment>
        <extracomment>Heading over the answer of equation two (the column&apos;s second &quot;Answer&quot;): may say which, as &quot;Answer 2&quot;</extracomment>
        <translation>Ergebnis&#xa0;2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Equation Two</source>
        <extracomment>Caption at the left of the second row, which holds equation two (the first answer, an operator, Third Value and its answer)</extracomment>
        <translation>Zeile&#xa0;2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>upload to eq1</source>
        <extracomment>Button: equation two becomes equation one, to go on chaining. The help names it (&apos;Upload to eq1&apos;): translate both alike. One line, about 12 characters</extracomment>
        <translation>Nach Zeile 1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Mem:</source>
        <extracomment>Label before the memory&apos;s value (shown while the memory is not zero). Very little room: about four characters, as &quot;Mem:&quot;</extracomment>
        <translation>M:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Mode</source>
        <extracomment>Menu of the window&apos;s two sizes; the help quotes it. A &quot;&amp;&quot; before a letter makes it the menu&apos;s access key (Alt+letter), unique in the menu bar; without one, the first letter not taken</extracomment>
        <translation>&amp;Modus</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Simple</source>
        <extracomment>Item of the Mode menu: a small window with equation one only; the help quotes it. A &quot;&amp;&quot; before a letter makes it the access key, unique in its menu</extracomment>
        <translation>&amp;Einfach</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Advanced</source>
        <extracomment>Item of the Mode menu: the whole window, with equation two, memory and store. A &quot;&amp;&quot; before a letter makes it the access key, unique in its menu</extracomment>
        <translation>E&amp;rweitert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Help</source>
        <extracomment>Menu title. A &quot;&amp;&quot; before a letter makes it the menu&apos;s access key (Alt+letter), unique in the menu bar; without one, the first letter not taken</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>How to use</source>
        <extracomment>Item of the Help menu (F1): opens the window of instructions, whose title is translated alike. A &quot;&amp;&quot; before a letter makes it the access key, unique in its menu</extracomment>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About</source>
        <extracomment>Item of the Help menu: opens the window with the version; may name the program. A &quot;&amp;&quot; before a letter makes it the access key, unique in its menu</extracomment>
        <translation>Ü&amp;ber Quarnel</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Second function</source>
        <extracomment>Name, to a screen reader, of the group of the four operator buttons (+ - * /) of equation two: &quot;second&quot; is of the second equation, not a calculator&apos;s shift key</extracomment>
        <translation>Rechenart (Zeile 2)</translation>
    </message>
    <message>
        <location filename="../src/calc/look.cpp" line="-12"/>
        <source>Resets values and memories.</source>
        <extracomment>Tooltip of Reset: it clears the values, answers, memory and store</extracomment>
        <translation>Setzt Werte, Speicher und Verlauf zurück.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quits the application</source>
        <extracomment>Tooltip of Exit</extracomment>
        <translation>Beendet das Programm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restores window to original width</source>
        <extracomment>Tooltip of &quot;Contract window&quot;</extracomment>
        <translation>Stellt die ursprüngliche Fensterbreite wieder her</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+100"/>
        <source>Plus</source>
        <extracomment>Name, to a screen reader, of the + button: the operator as said aloud (&quot;six plus seven&quot;); a stored row is heard with it too (&quot;Stored: 6 Plus 7 = 13&quot;)</extracomment>
        <translation>Plus</translation>
    </message>
    <message>
        <location line="-98"/>
        <location line="+99"/>
        <source>Minus</source>
        <extracomment>Name, to a screen reader, of the - button: the operator as said aloud</extracomment>
        <translation>Minus</translation>
    </message>
    <message>
        <location line="-96"/>
        <location line="+97"/>
        <source>Times</source>
        <extracomment>Name, to a screen reader, of the * button: the operator as said aloud (&quot;six times seven&quot;)</extracomment>
        <translation>Mal</translation>
    </message>
    <message>
        <location line="-95"/>
        <location line="+96"/>
        <source>Divided by</source>
        <extracomment>Name, to a screen reader, of the / button: the operator as said aloud</extracomment>
        <translation>Geteilt durch</translation>
    </message>
    <message>
        <location line="-92"/>
        <source>Second plus</source>
        <extracomment>Name, to a screen reader, of the + button of equation two: &quot;Second&quot; is the ordinal (of the second equation), not a unit of time</extracomment>
        <translation>Plus (Zeile 2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Second minus</source>
        <extracomment>The - button of equation two (&quot;Second&quot;: the ordinal, not a unit of time)</extracomment>
        <translation>Minus (Zeile 2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Second times</source>
        <extracomment>The * button of equation two (&quot;Second&quot;: the ordinal, not a unit of time)</extracomment>
        <translation>Mal (Zeile 2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Second divided by</source>
        <extracomment>The / button of equation two (&quot;Second&quot;: the ordinal, not a unit of time)</extracomment>
        <translation>Geteilt durch (Zeile 2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Store equation one</source>
        <extracomment>Name, to a screen reader, of equation one&apos;s &quot;Sto&quot; button: writes the equation into the store (the history of the last three equations)</extracomment>
        <translation>Zeile 1 in den Verlauf übernehmen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Store equation two</source>
        <extracomment>Name, to a screen reader, of equation two&apos;s &quot;Sto&quot; button</extracomment>
        <translation>Zeile 2 in den Verlauf übernehmen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Second Answer</source>
        <extracomment>Said before each new answer of equation two (&quot;Second Answer: 42&quot;); &quot;Second&quot; is the ordinal</extracomment>
        <translation>Ergebnis&#xa0;2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Displays contents of memory</source>
        <extracomment>Tooltip of the memory&apos;s value box</extracomment>
        <translation>Zeigt den Inhalt des Speichers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Memory</source>
        <extracomment>Said before the memory&apos;s value when it changes (&quot;Memory: 84&quot;)</extracomment>
        <translation>Speicher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add answer to memory</source>
        <extracomment>Name, to a screen reader, of the M+ button beside the answer of equation one</extracomment>
        <translation>Ergebnis zum Speicher addieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Subtract answer from memory</source>
        <extracomment>Name, to a screen reader, of the M- button beside the answer of equation one</extracomment>
        <translation>Ergebnis vom Speicher subtrahieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add second answer to memory</source>
        <extracomment>Name, to a screen reader, of the M+ button beside the answer of equation two</extracomment>
        <translation>Ergebnis 2 zum Speicher addieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Subtract second answer from memory</source>
        <extracomment>Name, to a screen reader, of the M- button beside the answer of equation two</extracomment>
        <translation>Ergebnis 2 vom Speicher subtrahieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recall memory into First Value</source>
        <extracomment>Name, to a screen reader, of the MR button of the First Value box: puts the memory&apos;s value into that box</extracomment>
        <translation>Speicher in Wert 1 einfügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Recall memory into Second Value</source>
        <extracomment>The MR button of the Second Value box, likewise</extracomment>
        <translation>Speicher in Wert 2 einfügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Recall memory into Third Value</source>
        <extracomment>The MR button of the Third Value box, likewise</extracomment>
        <translation>Speicher in Wert 3 einfügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Moves the second equation to the first equation</source>
        <extracomment>Tooltip of &quot;upload to eq1&quot;</extracomment>
        <translation>Macht Zeile 2 zu Zeile 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clears stored equations</source>
        <extracomment>Tooltip of the store&apos;s &quot;Clr&quot; button: empties the store (the history)</extracomment>
        <translation>Leert den Verlauf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear saved equations</source>
        <extracomment>Name, to a screen reader, of the store&apos;s &quot;Clr&quot; button</extracomment>
        <translation>Verlauf leeren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clears memory</source>
        <extracomment>Tooltip of the memory&apos;s &quot;Clr&quot; button: sets the memory to zero</extracomment>
        <translation>Löscht den Speicher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear memory</source>
        <extracomment>Name, to a screen reader, of the memory&apos;s &quot;Clr&quot; button</extracomment>
        <translation>Speicher löschen</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Stored</source>
        <extracomment>Said to a screen reader before the row just stored (&quot;Stored: 6 Times 7 = 42&quot;): what is stored is an equation, a row of the store (the history); agree with that word</extracomment>
        <translation>In den Verlauf übernommen</translation>
    </message>
    <message>
        <location filename="../src/calc/store.cpp" line="+75"/>
        <source>Saved equations:</source>
        <extracomment>Heading of the store, the last three equations written out at the bottom left (the history); shown from the first &quot;Sto&quot; on</extracomment>
        <translation>Verlauf:</translation>
    </message>
    <message>
        <location filename="../src/calc/valuefacts.cpp" line="-46"/>
        <source>Computed from a value read only in part</source>
        <extracomment>Why an answer may not be what was meant: a value box holds a number followed by other characters, and only the number was used (see &quot;Read as %1&quot;), or a number carried from such a value; its tooltip, and said after the answer&apos;s name. Also of a stored row and the memory</extracomment>
        <translation>Berechnet aus einem nur teilweise erkannten Wert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>read in part</source>
        <extracomment>Mark of a value box whose number came from a value read only in part (by &quot;upload to eq1&quot;, an operator key, MR): shown in small italics at the foot of the box, and said after the box&apos;s name. The box is narrow: at most about 12 characters</extracomment>
        <translation>teils erkannt</translation>
    </message>
    <message>
        <location filename="../src/calc/frmcalc.cpp" line="-98"/>
        <source>Clr</source>
        <comment>empties the store</comment>
        <extracomment>Key legend of the button that empties the store of the last three equations, beside the store&apos;s heading; as short as &quot;Clr&quot;</extracomment>
        <translation>Clr</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clr</source>
        <comment>clears the memory</comment>
        <extracomment>Key legend of the button that sets the memory (M+, M-, MR) to zero; as short as &quot;Clr&quot;</extracomment>
        <translation>Clr</translation>
    </message>
    <message>
        <location filename="../src/calc/look.cpp" line="-69"/>
        <source>Answer</source>
        <comment>spoken</comment>
        <extracomment>Said before each new answer of equation one (&quot;Answer: 42&quot;), not the column heading</extracomment>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location filename="../src/calc/commandkeys.cpp" line="+44"/>
        <source>No answer to add to memory</source>
        <extracomment>Said beside an answer when the key of M+ was pressed while it is 0 (M+ hidden)</extracomment>
        <translation>Kein Ergebnis, das zum Speicher addiert werden kann</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No answer to subtract from memory</source>
        <extracomment>Said beside an answer when the key of M- was pressed while it is 0 (M- hidden)</extracomment>
        <translation>Kein Ergebnis, das vom Speicher subtrahiert werden kann</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The memory is empty</source>
        <extracomment>Said when the key of MR or of the memory&apos;s &quot;Clr&quot; was pressed while the memory is 0</extracomment>
        <translation>Der Speicher ist leer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No saved equations to clear</source>
        <extracomment>Said when the key of the store&apos;s &quot;Clr&quot; was pressed while the store (the history of the last three equations) is empty</extracomment>
        <translation>Der Verlauf ist schon leer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Third Value is 0: nothing to upload</source>
        <extracomment>Said beside Third Value when the key of &quot;upload to eq1&quot; was pressed while Third Value is 0 (the button is hidden then)</extracomment>
        <translation>Wert&#xa0;3 ist 0: nichts zu übertragen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose Advanced in the Mode menu first</source>
        <extracomment>Said when a key of equation two, the memory or the store was pressed in Simple mode, where they are out of sight: a short instruction; &apos;Advanced&apos; and &apos;Mode&apos; as in the menu</extracomment>
        <translation>Wählen Sie zuerst „Erweitert“ im Menü „Modus“</translation>
    </message>
    <message>
        <location filename="../src/calc/valuefacts.cpp" line="-14"/>
        <source>Enlarge the window to reach equation one</source>
        <extracomment>Said beside a value box where an operator key or a command key of equation one was pressed while its controls lie outside the window (made too small): a short instruction</extracomment>
        <translation>Vergrößern Sie das Fenster, um Zeile&#xa0;1 zu erreichen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enlarge the window to reach equation two</source>
        <extracomment>As &quot;Enlarge the window to reach equation one&quot;, for equation two</extracomment>
        <translation>Vergrößern Sie das Fenster, um Zeile&#xa0;2 zu erreichen</translation>
    </message>
    <message>
        <location filename="../src/calc/commandkeys.cpp" line="+3"/>
        <source>Enlarge the window to reach the memory and the store</source>
        <extracomment>Said when the key of a &quot;Clr&quot; button was pressed while the window is too small to show it</extracomment>
        <translation>Vergrößern Sie das Fenster, um Speicher und Verlauf zu erreichen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Ctrl+P</source>
        <extracomment>Key of M+, as the language&apos;s keyboards name it (German &quot;Strg+P&quot;)</extracomment>
        <translation>Strg+P</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ctrl+Shift+P</source>
        <extracomment>Key of M-, as the language&apos;s keyboards name Ctrl and Shift (German &quot;Strg+Umschalt+P&quot;)</extracomment>
        <translation>Strg+Umschalt+P</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ctrl+R</source>
        <extracomment>Key of MR, as the language&apos;s keyboards name it (German &quot;Strg+R&quot;)</extracomment>
        <translation>Strg+R</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ctrl+L</source>
        <extracomment>Key of the memory&apos;s &quot;Clr&quot;, as the language&apos;s keyboards name it (German &quot;Strg+L&quot;)</extracomment>
        <translation>Strg+L</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ctrl+S</source>
        <extracomment>Key of &quot;Sto&quot;, as the language&apos;s keyboards name it (German &quot;Strg+S&quot;)</extracomment>
        <translation>Strg+S</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ctrl+Shift+L</source>
        <extracomment>Key of the store&apos;s &quot;Clr&quot; (German &quot;Strg+Umschalt+L&quot;)</extracomment>
        <translation>Strg+Umschalt+L</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ctrl+U</source>
        <extracomment>Key of &quot;upload to eq1&quot; (German &quot;Strg+U&quot;)</extracomment>
        <translation>Strg+U</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ctrl+Q</source>
        <extracomment>Key of Exit, as the language&apos;s keyboards name it (German &quot;Strg+Q&quot;)</extracomment>
        <translation>Strg+Q</translation>
    </message>
    <message>
        <location filename="../src/calc/keyentry.cpp" line="+35"/>
        <source>A number has only one decimal point</source>
        <extracomment>Said beside a value box where a second decimal point was typed into a number (&quot;1.2.3&quot;): the point does not go in, nor do the keys after it until Backspace</extracomment>
        <translation>Eine Zahl hat nur einen Dezimalpunkt</translation>
    </message>
    <message>
        <location filename="../src/calc/valuefacts.cpp" line="+39"/>
        <source>Choose an operator for equation one first</source>
        <extracomment>Said beside Second Value when an operator key was typed after a number there before any of equation one&apos;s four operator buttons (+ - * /, under &quot;Function&quot;) was chosen; also why equation one&apos;s answer shows no number while a value is typed and no operator chosen (its tooltip, and said after the answer&apos;s name): a short instruction</extracomment>
        <translation>Wählen Sie zuerst eine Rechenart für Zeile&#xa0;1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose an operator for equation two first</source>
        <extracomment>Said beside Third Value when an operator key was typed after a number there before any of equation two&apos;s four operator buttons (+ - * /, under &quot;Function&quot;) was chosen; also why equation two&apos;s answer shows no number while Third Value holds one and no operator is chosen, and why &quot;upload to eq1&quot; does nothing then: a short instruction</extracomment>
        <translation>Wählen Sie zuerst eine Rechenart für Zeile&#xa0;2</translation>
    </message>
    <message>
        <location filename="../src/calc/keyentry.cpp" line="+4"/>
        <source>Only part of this value is read: mend it first</source>
        <extracomment>Said beside Third Value when an operator key was typed while it holds a number followed by other characters (&quot;5x&quot;), of which only the number is read (see &quot;Read as %1&quot;)</extracomment>
        <translation>Wert nur teilweise erkannt: Korrigieren Sie ihn zuerst</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Finish this number first</source>
        <extracomment>Said beside Third Value when an operator key was typed while it holds the start of a number that is no number yet (&quot;1e&quot;, &quot;1e-&quot;): a short instruction</extracomment>
        <translation>Vervollständigen Sie zuerst die Zahl</translation>
    </message>
    <message>
        <location filename="../src/calc/valuefacts.cpp" line="+13"/>
        <source>Not a number</source>
        <extracomment>Said beside a value box where a text that is no number was pasted (&quot;(5)&quot;, &quot;nan&quot;, &quot;0x10&quot;), which does not go in (the box keeps its value), or where a letter was typed alone (the box holds 0 instead)</extracomment>
        <translation>Keine Zahl</translation>
    </message>
    <message>
        <location filename="../src/calc/news.cpp" line="+19"/>
        <source>Still refused</source>
        <extracomment>Said to a screen reader when a key is refused again for the reason it has just heard (the reason stays written beside the box): short, as it follows every such key</extracomment>
        <translation>Weiterhin abgelehnt</translation>
    </message>
    <message>
        <location filename="../src/calc/modes.cpp" line="+12"/>
        <source>Simple mode</source>
        <extracomment>Said to a screen reader after a pick in the &quot;Mode&quot; menu, and the name of that step of undo (&quot;Undone: Simple mode&quot;): the window now shows equation one alone</extracomment>
        <translation>Modus „Einfach“</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Advanced mode</source>
        <extracomment>As &quot;Simple mode&quot;: the window shows both equations, the memory and the store again</extracomment>
        <translation>Modus „Erweitert“</translation>
    </message>
    <message>
        <location filename="../src/calc/news.cpp" line="+3"/>
        <source>Copied</source>
        <extracomment>Said to a screen reader after Ctrl+Shift+C, before the value put on the clipboard (&quot;Copied: 42&quot;)</extracomment>
        <translation>Kopiert</translation>
    </message>
    <message>
        <location filename="../src/calc/undo.cpp" line="+19"/>
        <source>Typing</source>
        <extracomment>Name of an undo step: keys typed into a value box, heard as &quot;Undone: Typing&quot;</extracomment>
        <translation>Eingabe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paste</source>
        <extracomment>Name of an undo step: a text put into a value box at once (a paste, a drop)</extracomment>
        <translation>Einfügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Escape</source>
        <extracomment>Name of an undo step: the Escape key, which clears the sum; as the key is named</extracomment>
        <translation>Esc</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Undone: %1</source>
        <extracomment>Said to a screen reader and shown beside the value box after Ctrl+Z: what was taken back (%1, the name of the step: &quot;Reset&quot;, &quot;Typing&quot;, &quot;Plus&quot;)</extracomment>
        <translation>Rückgängig gemacht:&#xa0;%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Redone: %1</source>
        <extracomment>Said after Ctrl+Shift+Z or Ctrl+Y: what was done again (%1, as in &quot;Undone: %1&quot;)</extracomment>
        <translation>Wiederhergestellt:&#xa0;%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing to undo</source>
        <extracomment>Said with the bell where Ctrl+Z finds no change left to take back</extracomment>
        <translation>Nichts rückgängig zu machen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing to redo</source>
        <extracomment>Said with the bell where Ctrl+Shift+Z or Ctrl+Y finds nothing taken back to do again</extracomment>
        <translation>Nichts wiederherzustellen</translation>
    </message>
</context>
<context>
    <name>frmCalc_About</name>
    <message>
        <location filename="../src/info/frmcalcabout.cpp" line="+21"/>
        <source>Quarnel version %1</source>
        <extracomment>%1 is the version number (&quot;1.9&quot;); one line</extracomment>
        <translation>Quarnel, Version %1</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>About</source>
        <extracomment>Title of the About window: as the &quot;About&quot; item of the Help menu that opens it</extracomment>
        <translation>Über Quarnel</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Two chained equations, a memory and a store.</source>
        <extracomment>The store is the list of the last three equations (the history)</extracomment>
        <translation>Zwei verkettete Rechenzeilen, ein Speicher und ein Verlauf.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmCalc_Help</name>
    <message>
        <location filename="../src/info/frmcalchelp.cpp" line="+32"/>
        <source>Enter a value in the &apos;First Value&apos; text box</source>
        <extracomment>Step 1. A quoted name is the caption in the main window, translated alike; keep it whole (no-break spaces inside it)</extracomment>
        <translation>Geben Sie einen Wert in das Feld „Wert&#xa0;1“ ein.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select a function ( + - * / )</source>
        <extracomment>Step 2. &quot;function&quot;: the arithmetic operation (the operator buttons + - * /). Keep the symbols as they are, spaced, with no-break spaces so that they stay on one line</extracomment>
        <translation>Wählen Sie eine Rechenart (+&#xa0;-⁠&#xa0;*&#xa0;/).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Input another value in the &apos;Second Value&apos; text box</source>
        <extracomment>Step 3. &apos;Second Value&apos; is the caption in the main window, translated alike</extracomment>
        <translation>Geben Sie einen weiteren Wert in das Feld „Wert&#xa0;2“ ein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The result of the equation is displayed in the &apos;Answer&apos; box.</source>
        <extracomment>Step 4. &apos;Answer&apos; is the column heading in the main window, translated alike</extracomment>
        <translation>Das Ergebnis von Zeile&#xa0;1 steht im Feld „Ergebnis“.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Press the M+ or M- buttons to store or subtract from memory, or click &apos;Sto&apos; to store the equation in the three equation memory at the bottom left of the window</source>
        <extracomment>Step 5. M+ adds the answer to the memory, M- subtracts it; &apos;Sto&apos; (the key legend, as in the window) writes the equation into the store of the last three equations (the history), which is not the memory</extracomment>
        <translation>Mit M+&#xa0;addieren Sie das Ergebnis zum Speicher, mit M‑&#xa0;ziehen Sie es davon ab; mit „Sto“ übernehmen Sie die Zeile in den Verlauf unten links im Fenster.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>To do something with that result, select another function        ( + - * / ) below and enter a value in the &apos;Third Value&apos; text box. The solution to this second equation is displayed in the second &apos;Answer&apos; box. Click &apos;Upload to eq1&apos; and this second equation now becomes the first equation, so you can repeat the process.</source>
        <extracomment>Step 6. The eight spaces before &quot;( + - * / )&quot; are spacing of the English text, not meaning: one space will do; keep the symbols spaced with no-break spaces as in step 2. &apos;Upload to eq1&apos; is the button&apos;s caption (&quot;upload to eq1&quot;): quote the button&apos;s translation exactly. &apos;Answer&apos; and &apos;Third Value&apos; are captions in the main window too</extracomment>
        <translation>Um mit dem Ergebnis weiterzurechnen, wählen Sie darunter in Zeile&#xa0;2 eine weitere Rechenart (+&#xa0;-⁠&#xa0;*&#xa0;/) und geben einen Wert in das Feld „Wert&#xa0;3“ ein. Das Ergebnis von Zeile&#xa0;2 steht im Feld „Ergebnis&#xa0;2“. Mit „Nach&#xa0;Zeile&#xa0;1“ wird Zeile&#xa0;2 zu Zeile&#xa0;1, und Sie können so weiterrechnen.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>If you want a smaller calculator window, select &apos;Simple&apos; in the &apos;Mode&apos; menu. The calculator window will contract and the Advanced functions described in steps 5 and 6 will disappear.</source>
        <extracomment>Step 7 (unnumbered). &apos;Simple&apos; and &apos;Mode&apos; are the menu item and menu, translated alike; steps 5 and 6 are the numbered steps above</extracomment>
        <translation>Für ein kleineres Fenster wählen Sie im Menü „Modus“ den Eintrag „Einfach“. Das Fenster wird kleiner, und die erweiterten Funktionen der Schritte&#xa0;5 und&#xa0;6 verschwinden.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Typing a sum: type the &apos;First Value&apos;, then + - * or / to choose the function and go on to the next value; each answer shows at once. Enter ends the sum and Escape clears it. The comma key types the decimal point.</source>
        <extracomment>After the steps (unnumbered): typing a sum with the keyboard alone. &apos;First Value&apos; is the caption in the main window, translated alike; + - * / stay as they are, spaced with no-break spaces; Enter and Escape are the keys as the language&apos;s keyboards name them; the comma key types the decimal point in every language</extracomment>
        <translation>Mit der Tastatur: Tippen Sie den ersten Wert ein und wählen Sie mit +&#xa0;-⁠&#xa0;*&#xa0;oder&#xa0;/ die Rechenart; damit geht es zum nächsten Wert, und jedes Ergebnis erscheint sofort. Die Eingabetaste beendet die Rechnung, Esc löscht sie. Die Kommataste gibt den Dezimalpunkt ein.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Numbers are worked as they are written, in decimal, and shown to 15 digits; the answer shown is what the next step takes. So 1/3*3 shows 0.999999999999999, as 1/3 shows 0.333333333333333.</source>
        <extracomment>Last paragraph (unnumbered): how numbers are worked. Keep 1/3*3, 0.999999999999999 and 0.333333333333333 as they are, with &quot;.&quot; (the calculator writes numbers so in every language); &quot;answer&quot; as the &apos;Answer&apos; box is named</extracomment>
        <translation>Quarnel rechnet dezimal mit den Zahlen, wie sie geschrieben sind, und zeigt 15&#xa0;Stellen an; der nächste Schritt rechnet mit dem angezeigten Ergebnis. Darum ergibt 1/3*3 den Wert 0.999999999999999: 1/3 wird als 0.333333333333333 angezeigt.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Keys for the buttons: Ctrl+P is M+ and Ctrl+Shift+P is M- (for the equation you are in), Ctrl+R is MR, Ctrl+L clears the memory; Ctrl+S is Sto, Ctrl+Shift+L clears the stored equations, Ctrl+U is &apos;upload to eq1&apos; and Ctrl+Q exits.</source>
        <extracomment>Last paragraph (unnumbered): the keys of the buttons. Name the keys as the language&apos;s keyboards do, as the buttons&apos; tooltips name them (German &quot;Strg+P&quot;, &quot;Strg+Umschalt+P&quot;); M+, M-, MR, Sto, Clr and &apos;upload to eq1&apos; as the buttons show them</extracomment>
        <translation>Tastenkürzel für die Schaltflächen: Strg+P wirkt wie M+, Strg+Umschalt+P wie M‑&#xa0;(jeweils in der Zeile, in der Sie gerade sind), Strg+R wie MR und Strg+L löscht den Speicher; Strg+S wirkt wie „Sto“, Strg+Umschalt+L leert den Verlauf, Strg+U wirkt wie „Nach&#xa0;Zeile&#xa0;1“ und Strg+Q beendet das Programm.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Help</source>
        <extracomment>Title of the window of instructions: as the Help menu&apos;s &quot;How to use&quot; item that opens it</extracomment>
        <translation>Anleitung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>How to use Quarnel:</source>
        <extracomment>Heading of the window, over the welcome and the steps</extracomment>
        <translation>So bedienen Sie Quarnel:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Congratulations on choosing quarnel.example.com Quarnel - The simple calculator that&apos;s different from all the others. </source>
        <extracomment>A welcome; keep &quot;quarnel.example.com Quarnel&quot; (the product&apos;s name) and the trailing space</extracomment>
        <translation>Willkommen bei quarnel.example.com Quarnel – dem einfachen Rechner, der anders ist als alle anderen. </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>platform::qt::ValueLabel</name>
    <message>
        <location filename="../src/platform/qt/valuelabel.cpp" line="+207"/>
        <source>&amp;Copy</source>
        <extracomment>Context menu of a value: the words and access key of Qt&apos;s own context menus</extracomment>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select All</source>
        <extracomment>Context menu of a value, as Qt&apos;s own context menus say it</extracomment>
        <translation>Alles auswählen</translation>
    </message>
</context>
</TS>

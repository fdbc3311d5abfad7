<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Announcer</name>
    <message>
        <source>%1 %2</source>
        <comment>news: what changed (%1, as &quot;Answer&quot;) and what it now reads (%2)</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>Description</name>
    <message>
        <source>%1: %2</source>
        <comment>a control&apos;s description (%1) and what is added to it, as why a value is kept (%2)</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>SpokenValue</name>
    <message numerus="yes">
        <source>%1 (%2 digits)</source>
        <comment>a long value said by its ends (%1) and how many digits it has</comment>
        <translation>
            <numerusform>%1 (%2 Ziffer)</numerusform>
            <numerusform>%1 (%2 Ziffern)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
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
        <source>Read as %1</source>
        <comment>what a value box reads its text as (%1)</comment>
        <translation>Gelesen als %1</translation>
    </message>
</context>
<context>
    <name>frmCalc</name>
    <message>
        <source>Cannot divide by zero</source>
        <translation>Division durch null nicht möglich</translation>
    </message>
    <message>
        <source>Too large to compute</source>
        <translation>Zahl zu groß</translation>
    </message>
    <message>
        <source>Recalls memory and pastes it into active text box</source>
        <translation>Ruft den Speicher ab und fügt ihn in das aktive Feld ein</translation>
    </message>
    <message>
        <source>Stores the equation to the three equation memory</source>
        <translation>Legt die Rechnung in der Ablage ab</translation>
    </message>
    <message>
        <source>Adds result to memory</source>
        <translation>Addiert das Ergebnis zum Speicher</translation>
    </message>
    <message>
        <source>Subtracts result from memory</source>
        <translation>Subtrahiert das Ergebnis vom Speicher</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Contract window</source>
        <translation>Schmaler</translation>
    </message>
    <message>
        <source>First Value</source>
        <translation>Wert 1</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>Second Value</source>
        <translation>Wert 2</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>Column heading over the answer of each equation</extracomment>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Equation One</source>
        <translation>Zeile 1</translation>
    </message>
    <message>
        <source>Sto</source>
        <translation>Sto</translation>
    </message>
    <message>
        <source>First Answer</source>
        <translation>Ergebnis 1</translation>
    </message>
    <message>
        <source>Third Value</source>
        <translation>Wert 3</translation>
    </message>
    <message>
        <source>Equation Two</source>
        <translation>Zeile 2</translation>
    </message>
    <message>
        <source>upload to eq1</source>
        <translation>Nach Zeile 1</translation>
    </message>
    <message>
        <source>Mem:</source>
        <translation>M:</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>How to use</source>
        <translation>Bedienung</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Quarnel</translation>
    </message>
    <message>
        <source>Second function</source>
        <translation>Funktion (Zeile 2)</translation>
    </message>
    <message>
        <source>Resets values and memories.</source>
        <translation>Setzt Werte und Speicher zurück.</translation>
    </message>
    <message>
        <source>Quits the application</source>
        <translation>Beendet das Programm</translation>
    </message>
    <message>
        <source>Restores window to original width</source>
        <translation>Stellt die ursprüngliche Fensterbreite wieder her</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Divided by</source>
        <translation>Geteilt durch</translation>
    </message>
    <message>
        <source>Second plus</source>
        <translation>Plus (Zeile 2)</translation>
    </message>
    <message>
        <source>Second minus</source>
        <translation>Minus (Zeile 2)</translation>
    </message>
    <message>
        <source>Second times</source>
        <translation>Mal (Zeile 2)</translation>
    </message>
    <message>
        <source>Second divided by</source>
        <translation>Geteilt durch (Zeile 2)</translation>
    </message>
    <message>
        <source>Store equation one</source>
        <translation>Zeile 1 ablegen</translation>
    </message>
    <message>
        <source>Store equation two</source>
        <translation>Zeile 2 ablegen</translation>
    </message>
    <message>
        <source>Second Answer</source>
        <translation>Ergebnis 2</translation>
    </message>
    <message>
        <source>Displays contents of memory</source>
        <translation>Zeigt den Inhalt des Speichers</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Add answer to memory</source>
        <translation>Ergebnis zum Speicher addieren</translation>
    </message>
    <message>
        <source>Subtract answer from memory</source>
        <translation>Ergebnis vom Speicher subtrahieren</translation>
    </message>
    <message>
        <source>Add second answer to memory</source>
        <translation>Ergebnis 2 zum Speicher addieren</translation>
    </message>
    <message>
        <source>Subtract second answer from memory</source>
        <translation>Ergebnis 2 vom Speicher subtrahieren</translation>
    </message>
    <message>
        <source>Recall memory into First Value</source>
        <translation>Speicher in Wert 1 abrufen</translation>
    </message>
    <message>
        <source>Recall memory into Second Value</source>
        <translation>Speicher in Wert 2 abrufen</translation>
    </message>
    <message>
        <source>Recall memory into Third Value</source>
        <translation>Speicher in Wert 3 abrufen</translation>
    </message>
    <message>
        <source>Moves the second equation to the first equation</source>
        <translation>Macht Zeile 2 zu Zeile 1</translation>
    </message>
    <message>
        <source>Clears stored equations</source>
        <translation>Leert die Ablage</translation>
    </message>
    <message>
        <source>Clear saved equations</source>
        <translation>Ablage leeren</translation>
    </message>
    <message>
        <source>Clears memory</source>
        <translation>Löscht den Speicher</translation>
    </message>
    <message>
        <source>Clear memory</source>
        <translation>Speicher löschen</translation>
    </message>
    <message>
        <source>Stored</source>
        <translation>Abgelegt</translation>
    </message>
    <message>
        <source>Saved equations:</source>
        <translation>Ablage:</translation>
    </message>
    <message>
        <source>Computed from a value read only in part</source>
        <translation>Berechnet aus einem nur teilweise gelesenen Wert</translation>
    </message>
    <message>
        <source>Clr</source>
        <comment>empties the store</comment>
        <extracomment>Key legend of the button that empties the store of the last three equations, beside the store&apos;s heading; as short as &quot;Clr&quot;</extracomment>
        <translation>Clr</translation>
    </message>
    <message>
        <source>Clr</source>
        <comment>clears the memory</comment>
        <extracomment>Key legend of the button that sets the memory (M+, M-, MR) to zero; as short as &quot;Clr&quot;</extracomment>
        <translation>Clr</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>spoken</comment>
        <extracomment>Said before each new answer of equation one (&quot;Answer 42&quot;), not the column heading</extracomment>
        <translation>Ergebnis</translation>
    </message>
</context>
<context>
    <name>frmCalc_About</name>
    <message>
        <source>Quarnel version %1</source>
        <translation>Quarnel Version %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Quarnel</translation>
    </message>
    <message>
        <source>Two chained equations, a memory and a store.</source>
        <translation>Zwei verkettete Rechnungen, ein Speicher und eine Ablage.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmCalc_Help</name>
    <message>
        <source>Enter a value in the &apos;First Value&apos; text box</source>
        <translation>Geben Sie einen Wert in das Feld „Wert 1“ ein.</translation>
    </message>
    <message>
        <source>Select a function ( + - * / )</source>
        <translation>Wählen Sie eine Funktion (&#xa0;+&#xa0;-&#xa0;*&#xa0;/&#xa0;).</translation>
    </message>
    <message>
        <source>Input another value in the &apos;Second Value&apos; text box</source>
        <translation>Geben Sie einen weiteren Wert in das Feld „Wert 2“ ein.</translation>
    </message>
    <message>
        <source>The result of the equation is displayed in the &apos;Answer&apos; box.</source>
        <translation>Das Ergebnis der Rechnung steht im Feld „Ergebnis“.</translation>
    </message>
    <message>
        <source>Press the M+ or M- buttons to store or subtract from memory, or click &apos;Sto&apos; to store the equation in the three equation memory at the bottom left of the window</source>
        <translation>Mit M+ oder M- addieren oder subtrahieren Sie das Ergebnis im Speicher; mit „Sto“ legen Sie die Rechnung in der Ablage unten links ab.</translation>
    </message>
    <message>
        <source>To do something with that result, select another function        ( + - * / ) below and enter a value in the &apos;Third Value&apos; text box. The solution to this second equation is displayed in the second &apos;Answer&apos; box. Click &apos;Upload to eq1&apos; and this second equation now becomes the first equation, so you can repeat the process.</source>
        <translation>Um mit dem Ergebnis weiterzurechnen, wählen Sie darunter eine weitere Funktion (&#xa0;+&#xa0;-&#xa0;*&#xa0;/&#xa0;) und geben einen Wert in das Feld „Wert 3“ ein. Das Ergebnis dieser zweiten Rechnung steht im zweiten Feld „Ergebnis“. Mit „Nach Zeile 1“ wird die zweite Rechnung zur ersten, und Sie können so weitermachen.</translation>
    </message>
    <message>
        <source>If you want a smaller calculator window, select &apos;Simple&apos; in the &apos;Mode&apos; menu. The calculator window will contract and the Advanced functions described in steps 5 and 6 will disappear.</source>
        <translation>Für ein kleineres Fenster wählen Sie im Menü „Modus“ den Eintrag „Einfach“. Das Fenster wird kleiner, und die erweiterten Funktionen aus Schritt 5 und 6 verschwinden.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>How to use Quarnel:</source>
        <translation>So bedienen Sie Quarnel:</translation>
    </message>
    <message>
        <source>Congratulations on choosing quarnel.example.com Quarnel - The simple calculator that&apos;s different from all the others. </source>
        <translation>Willkommen bei quarnel.example.com Quarnel – dem einfachen Rechner, der anders ist als alle anderen. </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>platform::qt::ValueLabel</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
</TS>

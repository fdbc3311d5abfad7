<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>SpokenValue</name>
    <message numerus="yes">
        <source>%1 (%2 digits)</source>
        <comment>a long value said by its ends (%1) and how many digits it has</comment>
        <translation>
            <numerusform>%1 (%2&#xa0;chiffre)</numerusform>
            <numerusform>%1 (%2&#xa0;chiffres)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2 characters)</source>
        <comment>a long text said by its ends (%1) and how many characters it has</comment>
        <translation>
            <numerusform>%1 (%2&#xa0;caractère)</numerusform>
            <numerusform>%1 (%2&#xa0;caractères)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextBoxView</name>
    <message>
        <source>Read as %1</source>
        <comment>what a value box reads its text as (%1)</comment>
        <translation>Lu comme %1</translation>
    </message>
</context>
<context>
    <name>frmCalc</name>
    <message>
        <source>Cannot divide by zero</source>
        <translation>Division par zéro impossible</translation>
    </message>
    <message>
        <source>Too large to compute</source>
        <translation>Trop grand pour être calculé</translation>
    </message>
    <message>
        <source>Recalls memory and pastes it into active text box</source>
        <translation>Rappelle la mémoire et la colle dans la zone active</translation>
    </message>
    <message>
        <source>Stores the equation to the three equation memory</source>
        <translation>Enregistre le calcul dans l’historique</translation>
    </message>
    <message>
        <source>Adds result to memory</source>
        <translation>Ajoute le résultat à la mémoire</translation>
    </message>
    <message>
        <source>Subtracts result from memory</source>
        <translation>Soustrait le résultat de la mémoire</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Contract window</source>
        <translation>Rétrécir</translation>
    </message>
    <message>
        <source>First Value</source>
        <translation>Valeur 1</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <source>Second Value</source>
        <translation>Valeur 2</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>Column heading over the answer of each equation</extracomment>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Equation One</source>
        <translation>Calcul 1</translation>
    </message>
    <message>
        <source>Sto</source>
        <translation>Sto</translation>
    </message>
    <message>
        <source>First Answer</source>
        <translation>Résultat 1</translation>
    </message>
    <message>
        <source>Third Value</source>
        <translation>Valeur 3</translation>
    </message>
    <message>
        <source>Equation Two</source>
        <translation>Calcul 2</translation>
    </message>
    <message>
        <source>upload to eq1</source>
        <translation>Vers calc. 1</translation>
    </message>
    <message>
        <source>Mem:</source>
        <translation>Mém&#x202f;:</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>How to use</source>
        <translation>Mode d’emploi</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos de Quarnel</translation>
    </message>
    <message>
        <source>Second function</source>
        <translation>Fonction (calcul 2)</translation>
    </message>
    <message>
        <source>Resets values and memories.</source>
        <translation>Remet à zéro les valeurs et les mémoires.</translation>
    </message>
    <message>
        <source>Quits the application</source>
        <translation>Quitte l’application</translation>
    </message>
    <message>
        <source>Restores window to original width</source>
        <translation>Rend à la fenêtre sa largeur d’origine</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Fois</translation>
    </message>
    <message>
        <source>Divided by</source>
        <translation>Divisé par</translation>
    </message>
    <message>
        <source>Second plus</source>
        <translation>Plus (calcul 2)</translation>
    </message>
    <message>
        <source>Second minus</source>
        <translation>Moins (calcul 2)</translation>
    </message>
    <message>
        <source>Second times</source>
        <translation>Fois (calcul 2)</translation>
    </message>
    <message>
        <source>Second divided by</source>
        <translation>Divisé par (calcul 2)</translation>
    </message>
    <message>
        <source>Store equation one</source>
        <translation>Enregistrer le calcul 1</translation>
    </message>
    <message>
        <source>Store equation two</source>
        <translation>Enregistrer le calcul 2</translation>
    </message>
    <message>
        <source>Second Answer</source>
        <translation>Résultat 2</translation>
    </message>
    <message>
        <source>Displays contents of memory</source>
        <translation>Affiche le contenu de la mémoire</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>Add answer to memory</source>
        <translation>Ajouter le résultat à la mémoire</translation>
    </message>
    <message>
        <source>Subtract answer from memory</source>
        <translation>Soustraire le résultat de la mémoire</translation>
    </message>
    <message>
        <source>Add second answer to memory</source>
        <translation>Ajouter le résultat 2 à la mémoire</translation>
    </message>
    <message>
        <source>Subtract second answer from memory</source>
        <translation>Soustraire le résultat 2 de la mémoire</translation>
    </message>
    <message>
        <source>Recall memory into First Value</source>
        <translation>Rappeler la mémoire dans Valeur 1</translation>
    </message>
    <message>
        <source>Recall memory into Second Value</source>
        <translation>Rappeler la mémoire dans Valeur 2</translation>
    </message>
    <message>
        <source>Recall memory into Third Value</source>
        <translation>Rappeler la mémoire dans Valeur 3</translation>
    </message>
    <message>
        <source>Moves the second equation to the first equation</source>
        <translation>Fait du calcul 2 le calcul 1</translation>
    </message>
    <message>
        <source>Clears stored equations</source>
        <translation>Efface l’historique</translation>
    </message>
    <message>
        <source>Clear saved equations</source>
        <translation>Effacer l’historique</translation>
    </message>
    <message>
        <source>Clears memory</source>
        <translation>Efface la mémoire</translation>
    </message>
    <message>
        <source>Clear memory</source>
        <translation>Effacer la mémoire</translation>
    </message>
    <message>
        <source>Stored</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Saved equations:</source>
        <translation>Historique&#xa0;:</translation>
    </message>
    <message>
        <source>Computed from a value read only in part</source>
        <translation>Calculé à partir d’une valeur lue en partie seulement</translation>
    </message>
    <message>
        <source>Clr</source>
        <comment>empties the store</comment>
        <extracomment>Key legend of the button that empties the store of the last three equations, beside the store&apos;s heading; as short as &quot;Clr&quot;</extracomment>
        <translation>Eff</translation>
    </message>
    <message>
        <source>Clr</source>
        <comment>clears the memory</comment>
        <extracomment>Key legend of the button that sets the memory (M+, M-, MR) to zero; as short as &quot;Clr&quot;</extracomment>
        <translation>Eff</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>spoken</comment>
        <extracomment>Said before each new answer of equation one (&quot;Answer 42&quot;), not the column heading</extracomment>
        <translation>Résultat</translation>
    </message>
</context>
<context>
    <name>frmCalc_About</name>
    <message>
        <source>Quarnel version %1</source>
        <translation>Quarnel version %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos de Quarnel</translation>
    </message>
    <message>
        <source>Two chained equations, a memory and a store.</source>
        <translation>Deux calculs enchaînés, une mémoire et un historique.</translation>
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
        <translation>Saisissez une valeur dans la zone «&#xa0;Valeur&#xa0;1&#xa0;».</translation>
    </message>
    <message>
        <source>Select a function ( + - * / )</source>
        <translation>Choisissez une fonction (&#xa0;+&#xa0;-&#xa0;*&#xa0;/&#xa0;).</translation>
    </message>
    <message>
        <source>Input another value in the &apos;Second Value&apos; text box</source>
        <translation>Saisissez une autre valeur dans la zone «&#xa0;Valeur&#xa0;2&#xa0;».</translation>
    </message>
    <message>
        <source>The result of the equation is displayed in the &apos;Answer&apos; box.</source>
        <translation>Le résultat du calcul s’affiche dans la zone «&#xa0;Résultat&#xa0;».</translation>
    </message>
    <message>
        <source>Press the M+ or M- buttons to store or subtract from memory, or click &apos;Sto&apos; to store the equation in the three equation memory at the bottom left of the window</source>
        <translation>M+ et M- ajoutent le résultat à la mémoire ou l’en soustraient&#x202f;; «&#xa0;Sto&#xa0;» enregistre le calcul dans l’historique des trois derniers calculs, en bas à gauche de la fenêtre.</translation>
    </message>
    <message>
        <source>To do something with that result, select another function        ( + - * / ) below and enter a value in the &apos;Third Value&apos; text box. The solution to this second equation is displayed in the second &apos;Answer&apos; box. Click &apos;Upload to eq1&apos; and this second equation now becomes the first equation, so you can repeat the process.</source>
        <translation>Pour poursuivre avec ce résultat, choisissez en dessous une autre fonction (&#xa0;+&#xa0;-&#xa0;*&#xa0;/&#xa0;) et saisissez une valeur dans la zone «&#xa0;Valeur&#xa0;3&#xa0;». Le résultat de ce second calcul s’affiche dans la seconde zone «&#xa0;Résultat&#xa0;». Cliquez sur «&#xa0;Vers&#xa0;calc.&#xa0;1&#xa0;»&#xa0;: le second calcul devient le premier, et vous pouvez continuer.</translation>
    </message>
    <message>
        <source>If you want a smaller calculator window, select &apos;Simple&apos; in the &apos;Mode&apos; menu. The calculator window will contract and the Advanced functions described in steps 5 and 6 will disappear.</source>
        <translation>Pour une fenêtre plus petite, choisissez «&#xa0;Simple&#xa0;» dans le menu «&#xa0;Mode&#xa0;». La fenêtre se réduit et les fonctions avancées des étapes 5 et 6 disparaissent.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>How to use Quarnel:</source>
        <translation>Comment utiliser Quarnel&#xa0;:</translation>
    </message>
    <message>
        <source>Congratulations on choosing quarnel.example.com Quarnel - The simple calculator that&apos;s different from all the others. </source>
        <translation>Bienvenue dans quarnel.example.com Quarnel, la calculatrice simple qui ne ressemble à aucune autre. </translation>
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
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
</TS>

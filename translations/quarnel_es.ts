<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
            <numerusform>%1 (%2&#xa0;dígito)</numerusform>
            <numerusform>%1 (%2&#xa0;dígitos)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2 characters)</source>
        <comment>a long text said by its ends (%1) and how many characters it has</comment>
        <translation>
            <numerusform>%1 (%2&#xa0;carácter)</numerusform>
            <numerusform>%1 (%2&#xa0;caracteres)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextBoxView</name>
    <message>
        <source>Read as %1</source>
        <comment>what a value box reads its text as (%1)</comment>
        <translation>Leído como %1</translation>
    </message>
</context>
<context>
    <name>frmCalc</name>
    <message>
        <source>Cannot divide by zero</source>
        <translation>No se puede dividir entre cero</translation>
    </message>
    <message>
        <source>Too large to compute</source>
        <translation>Número demasiado grande</translation>
    </message>
    <message>
        <source>Computed from a value read only in part</source>
        <translation>Calculado a partir de un valor leído solo en parte</translation>
    </message>
    <message>
        <source>Recalls memory and pastes it into active text box</source>
        <translation>Recupera la memoria y la pega en el campo activo</translation>
    </message>
    <message>
        <source>Stores the equation to the three equation memory</source>
        <translation>Guarda el cálculo en el historial</translation>
    </message>
    <message>
        <source>Adds result to memory</source>
        <translation>Suma el resultado a la memoria</translation>
    </message>
    <message>
        <source>Subtracts result from memory</source>
        <translation>Resta el resultado de la memoria</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Contract window</source>
        <translation>Estrechar</translation>
    </message>
    <message>
        <source>First Value</source>
        <translation>Valor 1</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Función</translation>
    </message>
    <message>
        <source>Second Value</source>
        <translation>Valor 2</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>Column heading over the answer of each equation</extracomment>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Equation One</source>
        <translation>Cálculo 1</translation>
    </message>
    <message>
        <source>Sto</source>
        <translation>Sto</translation>
    </message>
    <message>
        <source>First Answer</source>
        <translation>Resultado 1</translation>
    </message>
    <message>
        <source>Third Value</source>
        <translation>Valor 3</translation>
    </message>
    <message>
        <source>Equation Two</source>
        <translation>Cálculo 2</translation>
    </message>
    <message>
        <source>upload to eq1</source>
        <translation>Al cálculo 1</translation>
    </message>
    <message>
        <source>Clr</source>
        <comment>empties the store</comment>
        <extracomment>Key legend of the button that empties the store of the last three equations, beside the store&apos;s heading; as short as &quot;Clr&quot;</extracomment>
        <translation>Clr</translation>
    </message>
    <message>
        <source>Mem:</source>
        <translation>Mem:</translation>
    </message>
    <message>
        <source>Clr</source>
        <comment>clears the memory</comment>
        <extracomment>Key legend of the button that sets the memory (M+, M-, MR) to zero; as short as &quot;Clr&quot;</extracomment>
        <translation>Clr</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>How to use</source>
        <translation>Cómo se usa</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de Quarnel</translation>
    </message>
    <message>
        <source>Second function</source>
        <translation>Función (cálculo 2)</translation>
    </message>
    <message>
        <source>Resets values and memories.</source>
        <translation>Pone a cero los valores y las memorias.</translation>
    </message>
    <message>
        <source>Quits the application</source>
        <translation>Sale de la aplicación</translation>
    </message>
    <message>
        <source>Restores window to original width</source>
        <translation>Devuelve la ventana a su anchura original</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Multiplicado por</translation>
    </message>
    <message>
        <source>Divided by</source>
        <translation>Dividido entre</translation>
    </message>
    <message>
        <source>Second plus</source>
        <translation>Más (cálculo 2)</translation>
    </message>
    <message>
        <source>Second minus</source>
        <translation>Menos (cálculo 2)</translation>
    </message>
    <message>
        <source>Second times</source>
        <translation>Multiplicado por (cálculo 2)</translation>
    </message>
    <message>
        <source>Second divided by</source>
        <translation>Dividido entre (cálculo 2)</translation>
    </message>
    <message>
        <source>Store equation one</source>
        <translation>Guardar el cálculo 1</translation>
    </message>
    <message>
        <source>Store equation two</source>
        <translation>Guardar el cálculo 2</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>spoken</comment>
        <extracomment>Said before each new answer of equation one (&quot;Answer 42&quot;), not the column heading</extracomment>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Second Answer</source>
        <translation>Resultado 2</translation>
    </message>
    <message>
        <source>Displays contents of memory</source>
        <translation>Muestra el contenido de la memoria</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Add answer to memory</source>
        <translation>Sumar el resultado a la memoria</translation>
    </message>
    <message>
        <source>Subtract answer from memory</source>
        <translation>Restar el resultado de la memoria</translation>
    </message>
    <message>
        <source>Add second answer to memory</source>
        <translation>Sumar el resultado 2 a la memoria</translation>
    </message>
    <message>
        <source>Subtract second answer from memory</source>
        <translation>Restar el resultado 2 de la memoria</translation>
    </message>
    <message>
        <source>Recall memory into First Value</source>
        <translation>Recuperar la memoria en Valor 1</translation>
    </message>
    <message>
        <source>Recall memory into Second Value</source>
        <translation>Recuperar la memoria en Valor 2</translation>
    </message>
    <message>
        <source>Recall memory into Third Value</source>
        <translation>Recuperar la memoria en Valor 3</translation>
    </message>
    <message>
        <source>Moves the second equation to the first equation</source>
        <translation>Convierte el cálculo 2 en el cálculo 1</translation>
    </message>
    <message>
        <source>Clears stored equations</source>
        <translation>Vacía el historial</translation>
    </message>
    <message>
        <source>Clear saved equations</source>
        <translation>Vaciar el historial</translation>
    </message>
    <message>
        <source>Clears memory</source>
        <translation>Borra la memoria</translation>
    </message>
    <message>
        <source>Clear memory</source>
        <translation>Borrar la memoria</translation>
    </message>
    <message>
        <source>Stored</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Saved equations:</source>
        <translation>Historial:</translation>
    </message>
</context>
<context>
    <name>frmCalc_About</name>
    <message>
        <source>About</source>
        <translation>Acerca de Quarnel</translation>
    </message>
    <message>
        <source>Quarnel version %1</source>
        <translation>Quarnel versión %1</translation>
    </message>
    <message>
        <source>Two chained equations, a memory and a store.</source>
        <translation>Dos cálculos encadenados, una memoria y un historial.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>frmCalc_Help</name>
    <message>
        <source>Enter a value in the &apos;First Value&apos; text box</source>
        <translation>Escriba un valor en el campo «Valor&#xa0;1».</translation>
    </message>
    <message>
        <source>Select a function ( + - * / )</source>
        <translation>Elija una función (&#xa0;+&#xa0;-&#xa0;*&#xa0;/&#xa0;).</translation>
    </message>
    <message>
        <source>Input another value in the &apos;Second Value&apos; text box</source>
        <translation>Escriba otro valor en el campo «Valor&#xa0;2».</translation>
    </message>
    <message>
        <source>The result of the equation is displayed in the &apos;Answer&apos; box.</source>
        <translation>El resultado del cálculo aparece en el campo «Resultado».</translation>
    </message>
    <message>
        <source>Press the M+ or M- buttons to store or subtract from memory, or click &apos;Sto&apos; to store the equation in the three equation memory at the bottom left of the window</source>
        <translation>M+ y M- suman el resultado a la memoria o lo restan de ella; «Sto» guarda el cálculo en el historial de los tres últimos cálculos, abajo a la izquierda de la ventana.</translation>
    </message>
    <message>
        <source>To do something with that result, select another function        ( + - * / ) below and enter a value in the &apos;Third Value&apos; text box. The solution to this second equation is displayed in the second &apos;Answer&apos; box. Click &apos;Upload to eq1&apos; and this second equation now becomes the first equation, so you can repeat the process.</source>
        <translation>Para seguir con ese resultado, elija debajo otra función (&#xa0;+&#xa0;-&#xa0;*&#xa0;/&#xa0;) y escriba un valor en el campo «Valor&#xa0;3». El resultado de este segundo cálculo aparece en el segundo campo «Resultado». Pulse «Al&#xa0;cálculo&#xa0;1» y el segundo cálculo pasa a ser el primero, para seguir calculando.</translation>
    </message>
    <message>
        <source>If you want a smaller calculator window, select &apos;Simple&apos; in the &apos;Mode&apos; menu. The calculator window will contract and the Advanced functions described in steps 5 and 6 will disappear.</source>
        <translation>Si prefiere una ventana más pequeña, elija «Básico» en el menú «Modo». La ventana se estrecha y desaparecen las funciones avanzadas de los pasos 5 y 6.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>How to use Quarnel:</source>
        <translation>Cómo se usa Quarnel:</translation>
    </message>
    <message>
        <source>Congratulations on choosing quarnel.example.com Quarnel - The simple calculator that&apos;s different from all the others. </source>
        <translation>Bienvenido a quarnel.example.com Quarnel, la calculadora sencilla que no se parece a ninguna otra. </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>platform::qt::ValueLabel</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
</TS>
